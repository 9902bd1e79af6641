/*
 * Drives the book's two pages and the maze, and takes the items dropped on the box. PageOpened
 * carries the progress: 0 while the cover is shut, 1 once the sensor code has opened it, 2 once
 * the inner page has turned and the foundry can be reached. update reads it to decide which focus
 * spots to offer. The final key, dropped in its slot, hands over to FinalCutScene.
 */
#include "boxlevels/Level_11.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "localisation/LanguageManager.h"
#include "puzzles/arrangements/DotPuzzle.h"
#include "puzzles/mechanics/PressTween.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_key", {.zoom = 1, .yaw = 270, .pitch = 70}},
    {"focus_puzzle", {.zoom = 1.5f, .yaw = 180, .pitch = 80}},
    {"focus_melt", {.zoom = 1.5f, .yaw = 180, .pitch = 60}},
    {"focus_sens", {.zoom = 1.5f, .yaw = 95, .pitch = 25}},
    {"focus_slot", {.zoom = 1.5f, .yaw = 270, .pitch = 45}},
    {"focus_round_slot", {.zoom = 1.5f, .yaw = 270, .pitch = 45}},
    {"focus_melt_cut", {.zoom = 1, .yaw = 180, .pitch = 60}, CutScene{3.5f}},
    {"focus_final_cut", {.zoom = 3, .yaw = 270, .pitch = 60}, CutScene{10.5f}},
    {"focus_slot_cut", {.zoom = 1, .yaw = 270, .pitch = 60}, CutScene{3.5f}},
};

// Between 102 and 105 the labels are taken, by the burning torch's notice and the menu's start button.
constexpr int kSensorsHint = 570_label;
constexpr int kMazeHint = 571_label;

constexpr puzzles::PressTween kResetStroke{.property = puzzles::PressTween::Property::WorldPosition,
                                           .pressed = {.y = 0.2773f},
                                           .rest = {.y = 0.2871f},
                                           .time = 0.1f};

}  // namespace

const engine::Registration<Level_11> kLevel_11("Level_11");

void Level_11::describe(engine::Schema<Level_11>& schema) {
    using S = Level_11;
    describeBox(schema);
    describeSensors(schema);
    describeMelting(schema);
    describeFinale(schema);
    schema.required("FocusKey", &S::FocusKey).required("FocusPuzzle", &S::FocusPuzzle);
    schema.required("FocusMelt", &S::FocusMelt).required("FocusSens", &S::FocusSens);
    schema.required("FocusRoundSlot", &S::FocusRoundSlot).required("FocusSlot", &S::FocusSlot);
    schema.required("PageOne", &S::PageOne).required("PageTwo", &S::PageTwo);
    schema.required("FirstPageShadow", &S::FirstPageShadow).required("Planets", &S::Planets);
    schema.required("RusPlanets", &S::RusPlanets).required("EngPlanets", &S::EngPlanets);
    schema.required("MainDot", &S::MainDot)
        .required("TechKey", &S::TechKey)
        .watch("PageOpened", &S::PageOpened);
    schema.method("PressOnBut", &S::PressOnBut).method("SendHint", &S::SendHint);
    schema.ignores({"isHorizontal", "isHorizontalCur"});  // It is enough to know which gates have turned.
}

void Level_11::start() {
    for (engine::SceneObject* gate : world().tagged("Gate")) Gates.push_back({gate});
    // Taken before the dot can move, since PressOnBut returns it to this place.
    mainDotStartPos = MainDot->position();
    setHint(102_label);
    const bool russian = Ostrevel::LanguageManager::currentLang(world()) == Ostrevel::Language::Russian;
    // Pictures are paired with planets by index. A picture list shorter than Planets makes at()
    // throw.
    for (std::size_t i = 0; i < Planets.size(); ++i)
        Planets[i]->picture = (russian ? RusPlanets : EngPlanets).at(i);
}

void Level_11::update() {
    // The 0 key goes straight to the light of the ending, with no key in the slot. By the help
    // text of --dev-keys, it reaches the game only with that option.
    if (input().keyPressed(engine::Key::Digit0)) callAfter(1, &Level_11::callLightPortal);
    copyFocus();
    castDropRayWhileDragging();
    if (inOverview()) {
        offer({FocusKey, FocusSens, FocusRoundSlot, FocusSlot});
        // Maze or foundry, not both: 1 leads to the maze, 2 to the melting. With the cover shut
        // neither is offered.
        if (PageOpened > 0) offer({PageOpened == 1 ? FocusPuzzle : FocusMelt});
    }
    if (CurrentFocus == "focus_sens") offer({FocusMelt});
    if (CurrentFocus == "focus_melt") offer({FocusSens});
    // The cast key can be taken only from close by; at other focuses the false condition withdraws
    // it.
    offer({MeltedKey}, CurrentFocus == "focus_slot");
}

void Level_11::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_11::CheckItemAndSlot(const std::string& Item) {
    if (Item == "ButPad_Item" && droppedOn("pad_slot")) {
        MainPad->setActive(true);
        setHint(kSensorsHint);
        takeItem(Item);
        engine::playSound(*PageOne);
    }
    if (Item == "Melt_cube_Item" && droppedOn("MainMelt")) {
        Melt_Cube->setActive(true);
        // Melting does nothing until this is set.
        CubePlaced = true;
        takeItem(Item);
    }
    if (Item == "Gate_Key_Item" && droppedOn("KeySlot")) {
        TechKey->setActive(true);
        TechKey->get<engine::Animation>().play();
        takeItem(Item);
        callAfter(1.5f, &Level_11::FinalCutScene);
        engine::playSound(*PageOne);
    }
}

void Level_11::OpenPageOne() {
    PageOpened = 1;
    setHint(kMazeHint);
    run(fadeSensor(lastButton, Face::Unchanged, Face::Goes));
    callAfter(1.5f, &Level_11::OpenSound);
    tween(*FirstPageShadow).scaleTo({.z = -0.37f}).delay(1.5f).ease("linear");
    // Shadow, sound and cover share the same 1.5 s delay, so the three have to be changed
    // together. The end of this turn stops the sound.
    tween(*PageOne).rotateTo({.x = 90}).delay(1.5f).ease("linear").then(&Level_11::StopOpeningSound);
}

void Level_11::OpenPageTwo() {
    unFocus();
    HoloBut->setActive(true);
    PageOpened = 2;
    setHint(105_label);
    callAfter(1.5f, &Level_11::OpenSound);
    tween(*PageTwo).rotateTo({.z = -180}).delay(1.5f).ease("linear");
}

void Level_11::Flip(const std::string& gname) {
    // Only the record changes here, not the gate's position. Exclusive-or makes a second pass
    // clear the mark: false, true, false.
    for (Gate& gate : Gates) gate.turned ^= gate.object->name() == gname;
}

void Level_11::PressOnBut(engine::SceneObject& Button) {
    // A reset in mid-move would put the dot back while its puzzle is still moving it.
    if (MainDot->get<puzzles::DotPuzzle>().Moving) return;
    // The button is held as an Object because the callback runs once the stroke is over, when the
    // reference parameter is gone.
    kResetStroke.stroke(*this, Button, kResetStroke.pressed, [this, button = Object(Button)] {
        engine::playSound(*button);
        kResetStroke.stroke(*this, *button, kResetStroke.rest);
    });
    if (!CanBeReset) return;
    for (Gate& gate : Gates) {
        // A quarter of a full turn, given just to gates passed an odd number of times; after an
        // even number a gate counts as being where it began.
        if (gate.turned) turn(*gate.object, {.z = 0.25f}, 0.5f);
        gate.turned = false;
    }
    CanBeReset = false;
    MainDot->setPosition(mainDotStartPos);
}

void Level_11::OpenSound() { engine::playSound(object()); }

void Level_11::StopOpeningSound() { object().get<engine::AudioSource>().stop(); }

}  // namespace boxlevels
