#include "boxlevels/Level_egy_b1.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_comb", {.zoom = 1.5f, .yaw = 0, .pitch = 0}},
    {"focus_hint1", {.zoom = 1.5f, .yaw = -175, .pitch = 5}},
    {"focus_hint2", {.zoom = 1.5f, .yaw = 80, .pitch = 5}},
    {"focus_hint3", {.zoom = 1.5f, .yaw = 5, .pitch = 5}},
    {"focus_upper", {.zoom = 2, .yaw = 10, .pitch = 25}},
    {"C1", {.zoom = 5, .yaw = 5, .pitch = 25}, CutScene{2.5f}},
    {"C2", {.zoom = 5, .yaw = 5, .pitch = 25}, CutScene{2.5f}},
    {"C3", {.zoom = 5, .yaw = 5, .pitch = 25}, CutScene{2.5f}},
};

struct Lift {
    float height;
    int hint;
};

constexpr Lift kLifts[] = {{1.8f, 69_label}, {2, 70_label}, {2.5f, 70_label}};

}  // namespace

const engine::Registration<Level_egy_b1> kLevel_egy_b1("Level_egy_b1");

void Level_egy_b1::Stage::describe(engine::Schema<Stage>& schema) {
    schema.required("combination", &Stage::combination).required("clue", &Stage::clue);
    schema.required("cut", &Stage::cut).required("sector", &Stage::sector);
}

void Level_egy_b1::describe(engine::Schema<Level_egy_b1>& schema) {
    using S = Level_egy_b1;
    describeBox(schema);
    schema.required("stages", &S::stages).required("RAItem", &S::RAItem);
    schema.required("bar1", &S::bar1).required("bar2", &S::bar2).required("bar3", &S::bar3);
    schema.required("FocusComb", &S::FocusComb).required("FocusUpper", &S::FocusUpper);
    schema.field("currentComb", &S::currentComb).watch("stage", &S::stage_).method("Focus", &S::Focus);
}

void Level_egy_b1::update() {
    if (!upperCaseOpened) checkStage();
    copyFocus();
    if (inOverview()) {
        offer({bar1, bar2, bar3, RAItem}, false);
        offer({FocusComb, upperCaseOpened ? FocusUpper : stages[stage_].clue});
    }
    if (CurrentFocus == "focus_comb") offer({bar1, bar2, bar3});
    if (CurrentFocus == "focus_upper") offer({RAItem});
}

void Level_egy_b1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_egy_b1::checkStage() {
    const bool standing = currentComb == stages[stage_].combination;
    if (standing && !checkingComb) run(TimerCheckComb(stage_, 2.5f));
    checkingComb = standing;
}

engine::Routine Level_egy_b1::TimerCheckComb(int puz, float delayTime) {
    co_await engine::seconds(delayTime);
    // A check left over from a passed stage must not pass that stage again.
    if (!checkingComb || puz != stage_) co_return;
    log("comb" + std::to_string(puz) + "_OK");
    checkingComb = false;
    upperCaseOpened = ++stage_ == std::ssize(stages);
    FocusOnElement(*stages[puz].cut);
    callAfter(1, &Level_egy_b1::SectorLift, puz);
}

void Level_egy_b1::SectorLift(int puz) {
    tween(*stages[puz].sector).moveTo({.y = kLifts[puz].height}).time(0.8f).ease("linear");
    engine::playSound(object());
    setHint(kLifts[puz].hint);
}

}  // namespace boxlevels
