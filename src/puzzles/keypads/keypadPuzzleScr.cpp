/*
 * Runs a keypad whose entry is checked half a second after kOK. update() turns a tap on a tagged
 * object into AnimBut(), which stores digits through CodeBuffer and lights a lamp for each.
 * CheckCode() then asks whether the room is ready as well as whether the code is right, and
 * success frees the handle and sets codeEntered.
 */
#include "puzzles/keypads/keypadPuzzleScr.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "puzzles/mechanics/PickTappedObject.h"
#include "puzzles/mechanics/PressTween.h"
#include "rooms/DoorHandle.h"
#include "rooms/Door_L4.h"
#include "rooms/Door_L5.h"
#include "rooms/Door_L7.h"

namespace puzzles {
namespace {

constexpr PressTween kKeyStroke{.property = PressTween::Property::LocalPosition,
                                .pressed = {.y = -0.0097f},
                                .rest = {.y = -0.00695f},
                                .time = 0.1f,
                                .ease = "easeInOutQuad"};

}  // namespace

const engine::Registration<keypadPuzzleScr> kKeypadPuzzleScr("keypadPuzzleScr");

void keypadPuzzleScr::describe(engine::Schema<keypadPuzzleScr>& schema) {
    using S = keypadPuzzleScr;
    describeCode(schema);
    schema.required("Level", &S::Level).required("Handle", &S::Handle).required("Buttons", &S::Buttons);
    schema.required("glow_mats", &S::glow_mats).required("indicators", &S::indicators);
    schema.field("codeAvailible", &S::codeAvailible).watch("codeEntered", &S::codeEntered);
}

void keypadPuzzleScr::start() {
    // The order counts: both calls paint the lamps with the Idle material, and callKeyPad() has to
    // come last for its half intensity to stay.
    ClearCode();
    callKeyPad();
}

void keypadPuzzleScr::update() {
    engine::SceneObject* tapped = pickTappedObject(world());
    if (tapped && tapped->tag() == "buts") AnimBut(*tapped);
}

void keypadPuzzleScr::AnimBut(engine::SceneObject& key) {
    if (ButState != 0 || codeEntered) return;
    kKeyStroke.press(*this, key);
    engine::playSound(*Buttons);
    if (!keyPadActive) return;

    if (key.name() == "kOK") {
        // Skips a slot, so digits typed before the check runs cannot complete a short entry: after
        // two digits and kOK, the next digit goes to slot 3 and slot 2 stays empty.
        ++bcnt;
        callAfter(0.5f, &keypadPuzzleScr::CheckCode);
    } else if (key.name() == "kCancel") {
        ClearCode();
    } else if (enter(key.name())) {
        // There must be at least as many indicators as the code has slots, since at() throws past
        // the end.
        IndicatorLamp{glow_mats[Entered], engine::kYellow}.showOn(*indicators.at(bcnt - 1));
        return;
    }
    log("keypad_Unavailiable");
}

void keypadPuzzleScr::CheckCode() {
    // kOK can be pressed again before the first check runs, which leaves a second one pending.
    // Once the code is accepted that one ends here, and the locks are not switched twice.
    if (codeEntered) return;
    auto* livingRoom = Level->name() == "L5" ? &Level->get<rooms::Door_L4>() : nullptr;
    const bool ready = livingRoom ? livingRoom->TvIsOn : codeAvailible;
    // While the room is not ready even the right code is thrown away, and has to be typed again.
    if (!ready || !codeMatches()) {
        ClearCode();
        if (livingRoom) livingRoom->HintSwitch();
        return;
    }
    log("Done");
    switchLocks();
    codeEntered = true;
    IndicatorLamp{glow_mats[Accepted], engine::kGreen}.showOn(indicators);
}

// Level names and room types do not run in step: the object L5 carries Door_L4 and L6 carries
// Door_L5, but L7 carries Door_L7.
void keypadPuzzleScr::switchLocks() {
    Handle->get<rooms::DoorHandle>().lockOpened = true;
    if (Level->name() == "L6") Level->get<rooms::Door_L5>().DoorPreOpen();
    if (Level->name() == "L7") Level->get<rooms::Door_L7>().safeUnlocked = true;
}

void keypadPuzzleScr::ClearCode() {
    clearCode();
    IndicatorLamp{glow_mats[Idle], engine::kRed}.showOn(indicators);
}

void keypadPuzzleScr::callKeyPad() {
    keyPadActive = true;
    IndicatorLamp{.material = glow_mats[Idle], .intensity = 0.5f}.showOn(indicators);
}

void keypadPuzzleScr::PowerOff() {
    IndicatorLamp{.material = glow_mats[Dark], .intensity = 0}.showOn(indicators);
}

}  // namespace puzzles
