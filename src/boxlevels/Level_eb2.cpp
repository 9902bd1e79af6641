/*
 * Drives a chest whose side doors open in two pairs, each making way for a pair of buttons.
 * DoorsOpen starts a timed chain that goes from camera to doors to buttons, which are offered as
 * they begin to come out. RestoreButs works the other way, buttons first and then doors, and
 * BoxOpen shifts the lid. Flags set along the way tell update which spots to offer and when to
 * give the hint for both pairs.
 */
#include "boxlevels/Level_eb2.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_scarab", {.zoom = 1.5f, .yaw = 0, .pitch = 5}},
    {"focus_puz", {.zoom = 2, .yaw = 180, .pitch = 5}},
    {"focus_hint", {.zoom = 2, .yaw = 245, .pitch = 75}},
    {"focus_buts", {.zoom = 2, .yaw = 90, .pitch = 5}},
    {"focus_rich", {.zoom = 2, .yaw = -60, .pitch = 5}},
    {"focus_inbox", {.zoom = 2, .yaw = 285, .pitch = 65}},
    {"focus_doors_cut", {.zoom = 2, .yaw = 90, .pitch = 5}, CutScene{2.5f}},
    {"focus_cup_cut", {.zoom = 2, .yaw = 285, .pitch = 65}, CutScene{2.5f}},
};

constexpr engine::Axes kRightOpen{.z = -0.7259719f};
constexpr engine::Axes kRightShut{.z = -0.2523752f};
constexpr engine::Axes kLeftOpen{.z = 0.8709f};
constexpr engine::Axes kLeftShut{.z = 0.3889703f};
constexpr engine::Axes kButtonOut{.x = -1.1581f};
constexpr engine::Axes kButtonIn{.x = -1.057464f};

/// Of each door's and each button's slide; one follows the other.
constexpr float kSlideSeconds = 1.5f;

}  // namespace

const engine::Registration<Level_eb2> kLevel_eb2("Level_eb2");

void Level_eb2::describe(engine::Schema<Level_eb2>& schema) {
    using S = Level_eb2;
    describeBox(schema);
    schema.required("FocusScarab", &S::FocusScarab).required("FocusPuzzle", &S::FocusPuzzle);
    schema.required("FocusHint", &S::FocusHint).required("FocusButs", &S::FocusButs);
    schema.required("FocusRich", &S::FocusRich).required("FocusInbox", &S::FocusInbox);
    schema.required("FocusDoorsCut", &S::FocusDoorsCut).required("FocusCupCut", &S::FocusCupCut);
    schema.required("Scarab", &S::Scarab).required("RA", &S::RA);
    schema.required("Krisha", &S::Krisha).required("Stone", &S::Stone).watch("opened", &S::opened);
    schema.required("DoorUR", &S::DoorUR).required("DoorDL", &S::DoorDL);
    schema.required("DoorDR", &S::DoorDR).required("DoorUL", &S::DoorUL);
    schema.required("ButUR", &S::ButUR).required("ButDL", &S::ButDL);
    schema.required("ButDR", &S::ButDR).required("ButUL", &S::ButUL).watch("ButsOpened", &S::ButsOpened);
    schema.ignores({"BoxPreOpen"});
}

void Level_eb2::update() {
    copyFocus();
    castDropRay();
    if (inOverview()) offer({FocusScarab, FocusButs, FocusPuzzle, FocusHint, FocusRich});
    if (inOverview() && opened) offer({FocusInbox});
    if (CurrentFocus == "focus_inbox") offer({Stone});
    // Testing both flags here lets either pair come last. ButsOpened makes this happen on one
    // frame only; otherwise hint 74 would overwrite every later hint.
    if (d1Opened && d2Opened && !ButsOpened) {
        ButsOpened = true;
        setHint(74_label);
    }
}

void Level_eb2::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_eb2::CheckItemAndSlot(const std::string& Item) {
    if (Item == "RA_Item" && droppedOn("ra_slot")) {
        RA->setActive(true);
        offer({DraggedToSlot}, false);
        engine::playSound(*Scarab);
        takeItem(Item);
        setHint(72_label);
    }
}

void Level_eb2::slide(const Object& part, engine::Axes to) {
    tween(*part).moveTo(to).time(kSlideSeconds).ease("linear");
}

// The doors start after 1.5 seconds and the buttons after 3, and the buttons stand fully out after
// 4.5. With dq = 0 the pair is DoorUR and DoorDL, otherwise DoorDR and DoorUL.
void Level_eb2::DoorsOpen(int dq) {
    FocusOnElement(*FocusDoorsCut);
    engine::playSound(object());
    callAfter(1.5f, dq == 0 ? &Level_eb2::DoorsP1 : &Level_eb2::DoorsP2);
}

void Level_eb2::DoorsP1() {
    slide(DoorUR, kRightOpen);
    slide(DoorDL, kLeftOpen);
    callAfter(kSlideSeconds, &Level_eb2::ButsToStart, 0);
    d2Opened = true;
    // Set only while the wings' pair is still shut: hint 72 if RA already shows in its slot, else
    // 71. If that pair is open, update gives hint 74 instead.
    if (!d1Opened) setHint(RA->isActive() ? 72_label : 71_label);
}

void Level_eb2::DoorsP2() {
    slide(DoorDR, kRightOpen);
    slide(DoorUL, kLeftOpen);
    callAfter(kSlideSeconds, &Level_eb2::ButsToStart, 1);
    d1Opened = true;
    if (!d2Opened) setHint(73_label);
}

void Level_eb2::ButsToStart(int bts) {
    const Object& first = bts != 0 ? ButDR : ButUR;
    const Object& second = bts != 0 ? ButUL : ButDL;
    slide(first, kButtonOut);
    slide(second, kButtonOut);
    offer({first, second});
}

// The doors wait until the buttons have sunk, so that they do not close on buttons still sticking
// out. d1Opened, d2Opened and ButsOpened stay true, so update does not repeat its hint.
void Level_eb2::RestoreButs() {
    for (const Object& button : {ButUR, ButDL, ButDR, ButUL}) slide(button, kButtonIn);
    callAfter(kSlideSeconds, &Level_eb2::RestoreDoors);
    engine::playSound(object());
}

void Level_eb2::RestoreDoors() {
    for (const Object& door : {DoorUR, DoorDR}) slide(door, kRightShut);
    for (const Object& door : {DoorDL, DoorUL}) slide(door, kLeftShut);
}

void Level_eb2::BoxOpen() {
    tween(*Krisha).moveTo({.x = -1.56f}).time(0.8f).ease("linear");
    FocusOnElement(*FocusCupCut);
    // Tested before the flag is set, so the sound belongs to the first call only, while the lid's
    // move and the camera's repeat. The flag then makes update offer FocusInbox.
    if (!opened) engine::playSound(*Krisha);
    opened = true;
}

}  // namespace boxlevels
