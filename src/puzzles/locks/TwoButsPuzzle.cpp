/*
 * Swings the hex keeper open when tagged buttons are pressed in the order of the code. Taps found
 * by update() go through AnimBut() to the stepwise check in CodeBuffer, and the last right press
 * opens the keeper, focuses on it and sends a hint.
 */
#include "puzzles/locks/TwoButsPuzzle.h"

#include "boxlevels/Level_3_1.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "localisation/LabelLiteral.h"
#include "puzzles/mechanics/PickTappedObject.h"
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {
namespace {

// World coordinates: the values have to change if the box is moved in the scene.
constexpr PressTween kKeyStroke{.property = PressTween::Property::WorldPosition,
                                .pressed = {.y = 2.104f},
                                .rest = {.y = 2.1417f},
                                .time = 0.1f,
                                .ease = "easeInOutQuad"};

}  // namespace

const engine::Registration<TwoButsPuzzle> kTwoButsPuzzle("TwoButsPuzzle");

void TwoButsPuzzle::describe(engine::Schema<TwoButsPuzzle>& schema) {
    using S = TwoButsPuzzle;
    describeCode(schema);
    schema.required("Buttons", &S::Buttons).required("HexKeeper", &S::HexKeeper);
    schema.watch("keeperOpened", &S::keeperOpened);
}

void TwoButsPuzzle::update() {
    engine::SceneObject* tapped = pickTappedObject(world());
    if (tapped && tapped->tag() == "buts") AnimBut(*tapped);
}

void TwoButsPuzzle::AnimBut(engine::SceneObject& key) {
    if (ButState != 0) return;
    kKeyStroke.press(*this, key);
    engine::playSound(*Buttons);
    // The first test stops a wrong press, with the entry already cleared; the second stops a right
    // one while steps are still to come.
    if (!enterStepwise(key.name()) || !codeMatches()) return;
    log("Done");
    openHexKeeper();
    clearCode();
    // Has to follow clearCode(), which sets ButState to 0 and would undo it. AnimBut() refuses
    // presses while the value is not zero.
    ButState = 1;
}

void TwoButsPuzzle::openHexKeeper() {
    log("open");
    tween(*HexKeeper).rotateTo({.y = -180}).time(1).ease("easeInOutQuad");
    keeperOpened = true;
    engine::playSound(*HexKeeper);
    auto& box = named("b4").get<boxlevels::Level_3_1>();
    box.FocusOnElement(named("focus_hex_keeper"));
    box.SendHint(59_label);
}

}  // namespace puzzles
