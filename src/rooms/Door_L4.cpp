/*
 * Runs a television puzzle: the remote dropped on the set switches it on, and four of its twenty
 * channels show a picture of the code in place of noise. That drop also activates the keypad. From
 * then on update shows the channel buttons at the television's spot, and a press goes through
 * ChChange to zap, which moves the channel, and on to CodeChannel, which picks the picture.
 * DoorPreOpen starts the exit and hands setAjar the step that opens the door.
 */
#include "rooms/Door_L4.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"
#include "puzzles/keypads/keypadPuzzleScr.h"
#include "shell/Lookup.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_tv", {.zoom = 2.5f, .yaw = 0, .pitch = 20}},
    {"focus_book", {.zoom = 1, .yaw = -5, .pitch = 45}},
    {"focus_handle", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_keypad", {.zoom = 0.38f, .yaw = 0, .pitch = 0}},
};

// Channels run from 0 to 19, so both digits of a channel are valid indices into `numbers`.
constexpr int kChannels = 20;
/// The channel that shows each of `codes`.
constexpr std::array kClueChannels{13, 2, 9, 17};

}  // namespace

const engine::Registration<Door_L4> kDoor_L4("Door_L4");

void Door_L4::describe(engine::Schema<Door_L4>& schema) {
    using S = Door_L4;
    describeRoom(schema);
    schema.required("FocusTV", &S::FocusTV).required("FocusBook", &S::FocusBook);
    schema.required("FocusHandle", &S::FocusHandle).required("FocusKeypad", &S::FocusKeypad);
    schema.required("Door", &S::Door).required("Handle", &S::Handle).required("Keypad", &S::Keypad);
    schema.required("Efir", &S::Efir).required("TVbuts", &S::TVbuts);
    schema.required("Indicator", &S::Indicator).required("RedGlow", &S::RedGlow);
    schema.required("First", &S::First).required("Second", &S::Second).required("numbers", &S::numbers);
    schema.required("Noise", &S::Noise).required("CodeNum", &S::CodeNum).required("codes", &S::codes);
    schema.watch("TvIsOn", &S::TvIsOn).watch("channel", &S::channel);
    schema.method("ChChange", &S::ChChange).method("TVControls", &S::TVControls);
    schema.method("BeepSound", &S::BeepSound).method("DoorPreOpen", &S::DoorPreOpen);
    schema.ignores({"Focus", "PressOnBut", "LiftOpen", "ReleaseButton"});
}

void Door_L4::start() { setHint(226_label); }

void Door_L4::update() {
    if (!followPlayer()) {
        TVControls(false);
        return;
    }
    if (inOverview()) {
        offer({FocusTV, FocusHandle, FocusBook, FocusKeypad});
        TVControls(false);
    }
    // Any other spot leaves the buttons as they are, so that the remote stays in hand while the keypad
    // is framed from the television.
    if (CurrentFocus == "focus_tv" && TvIsOn) TVControls(true);
}

void Door_L4::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_L4::CheckItemAndSlot(const std::string& Item) {
    // Item and slot must both match; a drop elsewhere changes nothing here and leaves the remote
    // in the inventory.
    if (Item == "RC_Item" && droppedOn("TV")) {
        TvIsOn = true;
        takeItem(Item);
        Efir->setActive(true);
        Indicator->get<engine::Mesh>().setMaterial(RedGlow);
        Indicator->child(0).get<engine::Light>().setEnabled(false);
        Keypad->get<puzzles::keypadPuzzleScr>().keyPadActive = true;
        setHint(228_label);
    }
}

void Door_L4::ChChange(engine::SceneObject& but) {
    if (shell::contains(but.name(), "Pos")) zap(1);
    if (shell::contains(but.name(), "Neg")) zap(-1);
}

void Door_L4::zap(int step) {
    // Adding kChannels before the remainder keeps a step back from going negative: from channel 0
    // it gives (0 - 1 + 20) % 20 = 19, shown as pictures 1 and 9. A step forward from 19 gives 0.
    channel = (channel + step + kChannels) % kChannels;
    First->picture = numbers[channel / 10];
    Second->picture = numbers[channel % 10];
    CodeChannel(channel);
}

void Door_L4::CodeChannel(int chan) {
    // A clue's position in kClueChannels is also its index in `codes`, so the two must keep the
    // same order and length. Channel 9 is found at position 2 and shows codes[2]; channel 10 is
    // not found, so the noise stays and `codes` is not read.
    const auto clue = std::ranges::find(kClueChannels, chan);
    const bool tunedIn = clue != kClueChannels.end();
    Noise->object().setActive(!tunedIn);
    CodeNum->object().setActive(tunedIn);
    if (tunedIn) CodeNum->picture = codes[clue - kClueChannels.begin()];
}

void Door_L4::BeepSound() { engine::playSound(object()); }

void Door_L4::DoorPreOpen() {
    setAjar(*Door, Hinge::Z, &Door_L4::DoorOpen);
    retireHandle(*Handle);
    engine::playSound(*Door);
}

}  // namespace rooms
