/*
 * Runs a puzzle box and what its contents lead to. Ring buttons turn AmberCircle, and a press of
 * the amber opens the box if rightAngle is set and isRotating is not. With the box open, update
 * can offer PoachItem, whose powder changes the flames at the candle holders; the right holder
 * also brings PKey into view. "PKey_Item" on the lock then opens the door. rightAngle is only read
 * here, never set.
 */
#include "rooms/Door_D2.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Mesh.h"
#include "engine/visual/Particles.h"
#include "puzzles/mechanics/PressTween.h"

namespace rooms {
namespace {

using puzzles::PressTween;

constexpr FocusRow kSpots[] = {
    {"focus_forge", {.zoom = 2, .yaw = 5, .pitch = 20}},
    {"focus_puzzle", {.zoom = 0.5f, .yaw = -15, .pitch = 20}},
    {"focus_table", {.zoom = 1.5f, .yaw = 5, .pitch = 40}},
    {"focus_upper", {.zoom = 0.5f, .yaw = 5, .pitch = 55}},
    {"focus_lock", {.zoom = 0.5f, .yaw = 25, .pitch = 40}},
    {"focus_cand_left", {.zoom = 1.5f, .yaw = -15, .pitch = 20}},
    {"focus_cand_right", {.zoom = 1.5f, .yaw = -15, .pitch = 20}},
};

struct RingButton {
    std::string_view name;
    float turns;
};

// The turns share one sign, so no button undoes another and the circle can only be moved on: b1
// and then b3 add up to -0.3.
constexpr RingButton kRingButtons[] = {{"b1", -0.1f}, {"b2", -0.225f}, {"b3", -0.2f}, {"b4", -0.275f}};

constexpr PressTween kRingPress{PressTween::Property::LocalPosition, {.z = 0.068f}, {.z = 0.069f}, 0.1f};
constexpr PressTween kAmberPress{PressTween::Property::LocalPosition, {.y = -0.25f}, {.y = -0.45f}, 0.1f};

constexpr float kKeyFadeSeconds = 2;

}  // namespace

const engine::Registration<Door_D2> kDoor_D2("Door_D2");

void Door_D2::describe(engine::Schema<Door_D2>& schema) {
    using S = Door_D2;
    describeRoom(schema);
    schema.required("FocusForge", &S::FocusForge).required("FocusTable", &S::FocusTable);
    schema.required("FocusPuzzle", &S::FocusPuzzle).required("FocusUpper", &S::FocusUpper);
    schema.required("FocusCandL", &S::FocusCandL).required("FocusCandR", &S::FocusCandR);
    schema.required("FocusLock", &S::FocusLock).required("Door", &S::Door);
    schema.required("AmberCircle", &S::AmberCircle).required("BoxCup", &S::BoxCup);
    schema.required("LPart", &S::LPart).required("RPart", &S::RPart).required("PoachItem", &S::PoachItem);
    schema.required("PKey", &S::PKey).required("PKeyAnimated", &S::PKeyAnimated);
    schema.required("LeftCandles", &S::LeftCandles).required("RightCandles", &S::RightCandles);
    schema.required("LeftFlamesNormal", &S::LeftFlamesNormal);
    schema.required("LeftFlamesPhantom", &S::LeftFlamesPhantom);
    schema.required("RightFlamesNormal", &S::RightFlamesNormal);
    schema.required("RightFlamesPhantom", &S::RightFlamesPhantom);
    schema.required("MagicPowderL", &S::MagicPowderL).required("MagicPowderR", &S::MagicPowderR);
    schema.watch("rightAngle", &S::rightAngle).watch("isRotating", &S::isRotating);
    schema.watch("puz_box_opened", &S::puz_box_opened).method("ButtonPressed", &S::ButtonPressed);
}

void Door_D2::start() {
    setKeyOpacity(0);
    setHint(218_label);
}

void Door_D2::update() {
    if (!followPlayer()) return;
    if (inOverview()) offer({FocusForge, FocusPuzzle, FocusTable, FocusCandL, FocusCandR, FocusLock});
    // These two spots lead straight to each other and to the upper one, without a return to the
    // overview.
    if (CurrentFocus == "focus_puzzle") offer({FocusTable, FocusUpper});
    if (CurrentFocus == "focus_table") offer({FocusPuzzle, FocusUpper});
    offer({PoachItem}, CurrentFocus == "focus_upper" && puz_box_opened);
}

void Door_D2::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_D2::ButtonPressed(engine::SceneObject& but) {
    if (puz_box_opened) return;
    if (but.name() == "Amber") {
        kAmberPress.press(*this, but);
        // Must come before isRotating is set below, or checkDegrees would refuse every press of
        // the amber.
        checkDegrees();
    } else {
        kRingPress.press(*this, but);
    }
    // The amber has no row in kRingButtons, so its press starts no turn that could clear this
    // flag. After a failed try, the amber is therefore refused until a ring button's turn of 0.3
    // seconds has ended.
    isRotating = true;
    engine::playSound(but);
    for (const RingButton& button : kRingButtons) {
        if (button.name != but.name()) continue;
        tween(*AmberCircle)
            .rotateBy({.y = button.turns})
            .time(0.3f)
            .ease("linear")
            .then(&Door_D2::EndRotBool);
    }
}

void Door_D2::checkDegrees() {
    if (!rightAngle || isRotating) return;
    tween(*LPart).moveTo({.z = 2}).local().time(0.1f).ease("linear");
    tween(*RPart).moveTo({.z = -2}).local().time(0.1f).ease("linear");
    // From here ButtonPressed returns at once, so the halves and the lid are moved a single time.
    puz_box_opened = true;
    OpenBox();
}

void Door_D2::OpenBox() {
    FocusOnElement(*FocusUpper);
    tween(*BoxCup).rotateBy({.z = -0.5f}).time(1).ease("linear");
    engine::playSound(*BoxCup);
}

void Door_D2::CheckItemAndSlot(const std::string& Item) {
    // The pouch serves both holders, so it stays in the inventory.
    if (Item == "Poach_Item" && droppedOn("candle_holder_left")) {
        throwPowder(*LeftCandles, *MagicPowderL, &Door_D2::ChangeLeftFlames);
        // Set here because this branch skips takeItem.
        DraggedItem = Item;
    }
    if (Item == "Poach_Item" && droppedOn("candle_holder_right")) {
        throwPowder(*RightCandles, *MagicPowderR, &Door_D2::ChangeRightFlames);
        DraggedItem = Item;
        setHint(220_label);
    }
    if (Item == "PKey_Item" && droppedOn("Lock")) {
        PKeyAnimated->setActive(true);
        takeItem(Item);
        callAfter(3, &Door_D2::DoorOpen);
    }
}

void Door_D2::throwPowder(engine::SceneObject& candles, engine::SceneObject& powder,
                          void (Door_D2::*change)()) {
    // Done at once rather than in `change`, so the collider is already off during the half second
    // before the flames swap.
    DisableBoxCollider(candles);
    powder.get<engine::Particles>().play();
    callAfter(0.5f, change);
    engine::playSound(powder);
}

void Door_D2::ChangeLeftFlames() {
    LeftFlamesNormal->setActive(false);
    LeftFlamesPhantom->setActive(true);
}

void Door_D2::ChangeRightFlames() {
    RightFlamesNormal->setActive(false);
    RightFlamesPhantom->setActive(true);
    // Started for the right holder only; powder on the left one swaps flames and reveals nothing.
    run(FadeOutKey());
}

engine::Routine Door_D2::FadeOutKey() {
    for (float seconds = 0; seconds <= kKeyFadeSeconds; seconds += frameTime()) {
        // The elapsed seconds serve as the opacity: 0.5 after half a second, 1 after one. The loop
        // still runs on to kKeyFadeSeconds, so the key's collider comes on after about two
        // seconds.
        setKeyOpacity(seconds);
        // Gives up control until the next frame; without it the whole fade would pass within one.
        co_await engine::nextFrame;
    }
    EnableBoxCollider(*PKey);
}

void Door_D2::setKeyOpacity(float opacity) { PKey->get<engine::Mesh>().sharedMaterial()->opacity = opacity; }

void Door_D2::DoorOpen() {
    unFocus();
    tween(*Door).rotateBy({.y = -0.25f}).time(1).ease("linear");
    engine::playSound(*Door);
    reportComplete();
}

}  // namespace rooms
