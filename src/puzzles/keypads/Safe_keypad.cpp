/*
 * Takes a code that is checked by itself on the fourth press, with no confirming key. Each update
 * works out keyPadActive from the lamp and from scanPressed, which Scan_Hold writes, and the entry
 * is wiped while the keypad is off. A right code starts a chain of delayed calls, from CheckCode()
 * to switchLocks() to enableDoor().
 */
#include "puzzles/keypads/Safe_keypad.h"

#include "boxlevels/Level_sb1.h"
#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "localisation/LabelLiteral.h"
#include "puzzles/keypads/Scan_Hold.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {
namespace {

constexpr int kCodeLength = 4;
// The stroke is in world coordinates, so these values fit one place of the safe in the scene and
// have to change if it is moved.
constexpr PressTween kKeyStroke{.property = PressTween::Property::WorldPosition,
                                .pressed = {.z = -1.3326f},
                                .rest = {.z = -1.340782f},
                                .time = 0.1f,
                                .ease = "easeInOutQuad"};

}  // namespace

const engine::Registration<Safe_keypad> kSafe_keypad("Safe_keypad");

void Safe_keypad::describe(engine::Schema<Safe_keypad>& schema) {
    using S = Safe_keypad;
    describeCode(schema);
    schema.required("Lamp", &S::Lamp).required("Scan", &S::Scan).required("Door", &S::Door);
    schema.required("Box", &S::Box).required("Buttons", &S::Buttons).required("buts", &S::buts);
    schema.required("indicators", &S::indicators).required("glow_mats", &S::glow_mats);
    schema.method("AnimBut", &S::AnimBut);
}

void Safe_keypad::update() {
    // Tests the value from the previous update, so letting go of the pad wipes the entry one
    // update later.
    if (!keyPadActive) ClearCode();
    keyPadActive = Lamp->isActive() && scanPressed;
}

void Safe_keypad::AnimBut(const std::string& name) {
    if (ButState != 0) return;
    kKeyStroke.press(*this, named(name));
    engine::playSound(*Buttons);
    if (!keyPadActive) return;
    Box->get<boxlevels::Level_sb1>().SendHint(80_label);

    const bool digit = name != "kOK" && name != "kCancel";
    // These two keys use up a position without filling a slot. Pressing 1, kOK, 2, 3 brings bcnt
    // to 4 with slot 1 never written, so the check fails.
    if (!digit) ++bcnt;
    if (!digit || !enter(name)) return log("keypad_Unavailiable");
    // enter() has already raised bcnt, so the third digit lights indicators[2].
    IndicatorLamp{glow_mats[Entered], engine::kYellow}.showOn(*indicators.at(bcnt - 1));
    if (bcnt == kCodeLength) CheckCode();
}

void Safe_keypad::CheckCode() {
    if (!codeMatches()) return ClearCode();
    log("Done");
    callAfter(1, &Safe_keypad::switchLocks);
    camera::orbitCamera(world()).unFocusCamera();
    IndicatorLamp{glow_mats[Accepted], engine::kGreen}.showOn(indicators);
}

void Safe_keypad::ClearCode() {
    clearCode();
    IndicatorLamp{glow_mats[Idle], engine::kRed, 2}.showOn(indicators);
}

void Safe_keypad::switchLocks() {
    Box->get<boxlevels::Level_sb1>().BoxPreOpen();
    callAfter(1, &Safe_keypad::enableDoor);
    for (const Object& key : buts) engine::setBoxCollider(*key, false);
    // Also clears scanPressed on this keypad, so the next update turns keyPadActive off.
    Scan->get<Scan_Hold>().OnPUp();
    engine::setBoxCollider(*Scan, false);
}

// Comes two seconds after the right code: one from CheckCode() and one from switchLocks().
void Safe_keypad::enableDoor() {
    engine::setBoxCollider(*Door, true);
    Door->send("ApplyMaxValue", 33);
}

}  // namespace puzzles
