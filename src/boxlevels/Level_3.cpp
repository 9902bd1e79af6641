/*
 * Drives a casket from the name of the spot in focus. Each update turns the pin with the lock,
 * casts the drop ray and offers or withdraws parts to suit that spot. A dropped key appears in the
 * lock, the pin is pushed and then drawn to endPos, and that leads once into BoxPreOpen(), after
 * which the lid takes over from the pin.
 */
#include "boxlevels/Level_3.h"

#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_shtift", {.zoom = 1.5f, .yaw = -40, .pitch = 7.75f}},
    {"focus_lock", {.zoom = 1.5f, .yaw = 90, .pitch = 7.75f}},
    {"focus_upper", {.zoom = 4, .yaw = -25, .pitch = 25}},
};

}  // namespace

const engine::Registration<Level_3> kLevel_3("Level_3");

void Level_3::describe(engine::Schema<Level_3>& schema) {
    using S = Level_3;
    describeBox(schema);
    schema.required("Lock", &S::Lock).required("Key", &S::Key);
    schema.required("SpinPref", &S::SpinPref).required("KeyHitArea", &S::KeyHitArea);
    schema.required("Shtift", &S::Shtift).required("Krishka", &S::Krishka).field("endPos", &S::endPos);
    schema.required("OpenSound", &S::OpenSound).required("NullCollider", &S::NullCollider);
    schema.required("FocusLock", &S::FocusLock).required("FocusShtift", &S::FocusShtift);
    schema.required("FocusKrishka", &S::FocusKrishka);
    schema.watch("lockOpened", &S::lockOpened).watch("shtiftPressed", &S::shtiftPressed);
    schema.watch("shtiftReleased", &S::shtiftReleased).method("LockOpened", &S::LockOpened);
}

void Level_3::update() {
    // The pin's X angle is the lock's Y angle less 90, so a lock at 90 degrees leaves the pin at
    // 0.
    Shtift->setLocalEuler({Lock->localEuler().y - 90, 0, 0});
    copyFocus();
    // castDropRay() stands first so that the ray is cast on each update. Behind the other tests,
    // short-circuiting would skip it whenever the pin is away from endPos or the lid is already
    // ajar.
    if (castDropRay() && Shtift->position().x == endPos && !boxPreOpened) {
        shtiftReleased = true;
        offer({FocusShtift, Shtift}, false);
        offer({FocusKrishka});
        BoxPreOpen();
    }
    offerParts();
}

void Level_3::offerParts() {
    if (CurrentFocus == "focus_lock") {
        offer({SpinPref});
        if (Key->isActive()) offer({KeyHitArea});
    }
    if (inOverview()) {
        offer({FocusLock});
        offer({SpinPref, KeyHitArea}, false);
        if (boxPreOpened) offer({FocusKrishka});
    }
    // Needs both flags: a pin that is pushed but not yet drawn still counts as the pin's stage,
    // and the lid stays out of reach.
    if (shtiftPressed && shtiftReleased) {
        offer({Krishka}, CurrentFocus == "focus_upper" && !boxOpened);
    } else if (CurrentFocus == "focus_shtift") {
        offer({Shtift});
    } else if (inOverview()) {
        offer({Shtift}, false);
        offer({FocusShtift});
    }
}

void Level_3::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_3::CheckItemAndSlot(const std::string& Item) {
    // The item and the slot must both match. Otherwise the method returns before the key is shown
    // or taken from the player.
    if (Item != "Key1_Item" || !droppedOn("Disc")) return;
    Key->setActive(true);
    DisableBoxCollider(*Lock);
    takeItem(Item);
    engine::playSound(object());
}

void Level_3::LockOpened() {
    lockOpened = true;
    setHint(56_label);
    engine::playSound(*Krishka);
}

void Level_3::PressOnShtift() {
    // An enabled collider on BLOCKER holds the pin, and a pin that has been pushed once ignores
    // further presses.
    if (shtiftPressed || named("BLOCKER").get<engine::BoxCollider>().enabled()) return;
    tween(*Shtift).moveTo({.x = 1.52f}).time(0.2f).ease("linear").then(&Level_3::ReleaseShtift);
    engine::playSound(*Shtift);
}

// Runs when the push to 1.52 has ended. The flag goes up as the return to 1.73 starts, not when it
// finishes.
void Level_3::ReleaseShtift() {
    tween(*Shtift).moveTo({.x = 1.73f}).time(0.2f).ease("linear");
    shtiftPressed = true;
}

void Level_3::BoxPreOpen() {
    setLidAjar(*Krishka);
    engine::playSound(*Krishka);
    setHint(57_label);
    FocusOnElement(*FocusKrishka);
}

void Level_3::BoxOpen() {
    openLid(*Krishka);
    engine::playSound(*OpenSound);
    NullCollider->setActive(false);
}

}  // namespace boxlevels
