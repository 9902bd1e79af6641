/*
 * Checks three drums against one combination per stage and raises a tier for each stage passed.
 * SymbolComb writes the symbols into currentComb, update compares them with the stage under way,
 * and a match starts a timed check that ends in passStage. That moves the stage flag on, turns the
 * camera to the tier and lifts it a second later. After the last stage no flag is set and the
 * upper case comes into reach.
 */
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

}  // namespace

const engine::Registration<Level_egy_b1> kLevel_egy_b1("Level_egy_b1");

void Level_egy_b1::describe(engine::Schema<Level_egy_b1>& schema) {
    using S = Level_egy_b1;
    describeBox(schema);
    schema.required("bar1", &S::bar1).required("bar2", &S::bar2).required("bar3", &S::bar3);
    schema.required("sector1", &S::sector1).required("sector2", &S::sector2).required("sector3", &S::sector3);
    schema.required("RAItem", &S::RAItem).required("FocusComb", &S::FocusComb);
    schema.required("FocusHint1", &S::FocusHint1).required("FocusHint2", &S::FocusHint2);
    schema.required("FocusHint3", &S::FocusHint3).required("FocusUpper", &S::FocusUpper);
    schema.required("FocusC1", &S::FocusC1).required("FocusC2", &S::FocusC2).required("FocusC3", &S::FocusC3);
    schema.required("PuzzleComb1", &S::PuzzleComb1).required("PuzzleComb2", &S::PuzzleComb2);
    schema.required("PuzzleComb3", &S::PuzzleComb3).field("currentComb", &S::currentComb);
    schema.required("currentPuzzleComb", &S::currentPuzzleComb).watch("upperCaseOpened", &S::upperCaseOpened);
    schema.method("Focus", &S::Focus).method("SectorLift", &S::SectorLift);
    schema.method("LiftC1", &S::LiftC1).method("LiftC2", &S::LiftC2).method("LiftC3", &S::LiftC3);
    schema.ignores({"PressOnBut", "BoxPreOpen", "BoxOpen"});
}

void Level_egy_b1::update() {
    // Goes first, so that at most one stage flag is left when the hint spots are offered below.
    checkStages();
    copyFocus();
    if (inOverview()) {
        offer({bar1, bar2, bar3}, false);
        offer({FocusComb});
        if (currentPuzzleComb[0]) offer({FocusHint1});
        if (currentPuzzleComb[1]) offer({FocusHint2});
        if (currentPuzzleComb[2]) offer({FocusHint3});
        if (upperCaseOpened) {
            offer({FocusUpper});
            offer({RAItem}, false);
        }
    }
    if (CurrentFocus == "focus_comb") offer({bar1, bar2, bar3});
    if (CurrentFocus == "focus_upper") offer({RAItem});
}

void Level_egy_b1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_egy_b1::checkStages() {
    const Combination* combinations[] = {&PuzzleComb1, &PuzzleComb2, &PuzzleComb3};
    for (int k = 0; k < 3; ++k) {
        if (!currentPuzzleComb[k]) continue;
        // The lowest flag that is set wins: with stages 0 and 2 both marked, 2 is cleared before
        // the loop gets to it.
        for (int other = 0; other < 3; ++other) currentPuzzleComb[other] = other == k;
        const bool standing = currentComb == *combinations[k];
        // The timer starts only on the frame where the match begins. From then on checkingComb is
        // true, which keeps each further frame from starting another.
        if (standing && !checkingComb) run(TimerCheckComb(k, 2.5f));
        checkingComb = standing;
    }
}

engine::Routine Level_egy_b1::TimerCheckComb(int puz, float delayTime) {
    co_await engine::seconds(delayTime);
    // The combination need only stand at the end: one broken and formed again in the meantime counts.
    if (!checkingComb) co_return;
    log("comb" + std::to_string(puz) + "_OK");
    passStage(puz);
}

// puz = 0 hands over to stage 1, while puz = 2 has no successor and leaves all three flags off, so
// checkStages falls idle. Clearing checkingComb lets the next stage start a timer of its own.
void Level_egy_b1::passStage(int puz) {
    currentPuzzleComb[puz] = false;
    if (puz < 2) currentPuzzleComb[puz + 1] = true;
    checkingComb = false;
    const Object cuts[] = {FocusC1, FocusC2, FocusC3};
    FocusOnElement(*cuts[puz]);
    constexpr void (Level_egy_b1::*kLifts[])() = {&Level_egy_b1::LiftC1, &Level_egy_b1::LiftC2,
                                                  &Level_egy_b1::LiftC3};
    callAfter(1, kLifts[puz]);
    if (puz == 2) upperCaseOpened = true;
}

void Level_egy_b1::SectorLift(const std::string& Obj) {
    // Obj is copied into the lambda, as the caller's string may be gone a second later. It is sent
    // as a name, such as LiftC1, so the strings in describe must keep matching what callers pass.
    callAfter(1, [this, Obj] { object().send(Obj); });
}

void Level_egy_b1::lift(engine::SceneObject& sector, float height, int hint) {
    tween(sector).moveTo({.y = height}).time(0.8f).ease("linear");
    engine::playSound(object());
    setHint(hint);
}

}  // namespace boxlevels
