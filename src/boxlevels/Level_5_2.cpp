/*
 * Runs a two-stage code box in which one pin is used twice. Inserted plain, the pin moves the
 * switch and reels and opens the first code; that code starts the magnetizer, and the magnetised
 * pin, inserted again, opens the second. The second code sets off a timed chain from final case to
 * sparkler to portal, which completes the level. Flags record each stage, and delayed calls keep
 * animation, sound and camera in step.
 */
#include "boxlevels/Level_5_2.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "engine/visual/Camera.h"
#include "puzzles/mechanics/PressTween.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/Loading.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_nums", {.zoom = 1, .yaw = 90, .pitch = 5}},
    {"focus_buts", {.zoom = 1.2f, .yaw = 268, .pitch = 5}},
    {"focus_mag_cut", {.zoom = 1.6f, .yaw = 30, .pitch = 8.5f}, CutScene{3}},
    {"focus_fin_cut", {.zoom = 1.6f, .yaw = 270, .pitch = 8.5f}, CutScene{15}},
    {"focus_mag", {.zoom = 1.6f, .yaw = 30, .pitch = 8.5f}},
    {"focus_fin", {.zoom = 2, .yaw = 257, .pitch = 5}},
    {"focus_shp", {.zoom = 1, .yaw = 90, .pitch = 45}},
    {"focus_hid", {.zoom = 1.2f, .yaw = 22.6f, .pitch = 5}},
    {"focus_switch_cut", {.zoom = 1, .yaw = 71, .pitch = 5}, CutScene{3.5f}},
    {"focus_switch", {.zoom = 1, .yaw = 71, .pitch = 5}},
};

constexpr puzzles::PressTween kButton{
    puzzles::PressTween::Property::WorldPosition, {.x = 1.5f}, {.x = 1.54f}, 0.1f};

engine::Animation& animation(const engine::SceneObject& object) { return object.get<engine::Animation>(); }

}  // namespace

const engine::Registration<Level_5_2> kLevel_5_2("Level_5_2");

void Level_5_2::describe(engine::Schema<Level_5_2>& schema) {
    using S = Level_5_2;
    describeShape(schema);
    schema.required("HidPart", &S::HidPart).required("ShpItem", &S::ShpItem).required("Shpilka", &S::Shpilka);
    schema.required("ShSlot", &S::ShSlot).required("Switcher", &S::Switcher).required("Reels", &S::Reels);
    schema.required("Lamp", &S::Lamp).required("Magnetiz", &S::Magnetiz).required("FinalCase", &S::FinalCase);
    schema.required("Sparkler", &S::Sparkler).required("Portal", &S::Portal);
    schema.required("CutCamera", &S::CutCamera).required("UIHolder", &S::UIHolder);
    schema.required("FocusNums", &S::FocusNums).required("FocusButs", &S::FocusButs);
    schema.required("FocusHid", &S::FocusHid).required("FocusShp", &S::FocusShp);
    schema.required("FocusSwitch", &S::FocusSwitch).required("FocusSwitchCut", &S::FocusSwitchCut);
    schema.required("FocusMag", &S::FocusMag).required("FocusMagCut", &S::FocusMagCut);
    schema.required("valid_code", &S::valid_code).required("sec_valid_code", &S::sec_valid_code);
    schema.watch("hid_opened", &S::hid_opened).watch("shp_magnet", &S::shp_magnet).watch("num", &S::num);
    schema.watch("firstCodeEntered", &S::firstCodeEntered).watch("secondCodeEntered", &S::secondCodeEntered);
    schema.method("PressOnBut", &S::PressOnBut).method("SetCode", &S::SetCode);
    schema.method("callCamAnim", &S::callCamAnim).method("SendHint", &S::SendHint);
    schema.ignores({"BoxPreOpen", "BoxOpen"});
}

void Level_5_2::start() { setHint(111_label); }

void Level_5_2::update() {
    copyFocus();
    castDropRayWhileDragging();
    // The slot is on offer only while no pin is showing in it.
    offer({ShSlot}, !Shpilka->isActive());
    if (inOverview()) {
        offer({FocusNums, FocusButs, FocusHid, FocusShp, FocusSwitch});
        if (firstCodeEntered) offer({FocusMag});
    }
    offer({ShpItem}, CurrentFocus == "focus_shp");
    // The cover can be used at its own spot. Elsewhere it is withdrawn only until hid_opened is
    // set, and after that it is left as it was.
    if (CurrentFocus == "focus_hid") {
        offer({HidPart});
    } else if (!hid_opened) {
        offer({HidPart}, false);
    }
    // The pin cannot be taken while it is animating, nor at all once the magnetised pin has opened
    // the second code.
    offer({Shpilka}, !secondCodeActive && !animation(*Shpilka).isPlaying());
}

void Level_5_2::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    // Going to the buttons starts a fresh entry. The index and both codes are cleared together,
    // since a leftover index would put the first new digit in the middle of a code.
    if (Focus.name() != "focus_buts") return;
    num = 0;
    code = code_sec = {};
}

// Sets the flag without which CheckItemAndSlot() refuses to insert the pin.
void Level_5_2::uncoverSlot() {
    hid_opened = true;
    setHint(112_label);
}

void Level_5_2::CheckItemAndSlot(const std::string& Item) {
    if (Item != "Shpilka_Item") return;
    if (droppedOn("shp_Slot") && hid_opened) {
        insertPin();
        // Only insertion takes the item away. At the magnet the item is changed in the inventory,
        // so that the pin can be inserted afterwards.
        takeItem(Item);
    } else if (droppedOn("Mag_Slot")) {
        magnetisePin(Item);
    }
}

void Level_5_2::insertPin() {
    Shpilka->setActive(true);
    // The magnetised pin follows its own timeline: the switch moves at 1.5 seconds, sounds at 3,
    // and the reels turn at 3.5. The return keeps the plain pin's steps from running as well.
    if (shp_magnet) {
        secondCodeActive = true;
        callAfter(3, &Level_5_2::SwitchAudio);
        callAfter(0, &Level_5_2::FocusOnSwitch);
        callAfter(1.5f, &Level_5_2::SwitcherSecPos);
        callAfter(3.5f, &Level_5_2::ReelsSecPos);
        return;
    }
    animation(*Shpilka).play("shpil_anim_press");
    // Only the first insertion of the plain pin moves the switch and reels. Putting it in again
    // just replays the press and the view of the switch, so the flag must be set after this test.
    if (!firstCodeActive) {
        setHint(113_label);
        animation(*Switcher).play("switch_first_pos");
        callAfter(3, &Level_5_2::SwitchAudio);
        callAfter(3.5f, &Level_5_2::ReelsFirstPos);
    }
    firstCodeActive = true;
    callAfter(1, &Level_5_2::FocusOnSwitch);
}

// Shows the pin at the magnet for 2.5 seconds and then hides it. Setting shp_magnet is what sends
// the next insertion down the second-code path.
void Level_5_2::magnetisePin(const std::string& item) {
    FocusOnElement(*FocusMagCut);
    Shpilka->setActive(true);
    animation(*Shpilka).play("shp_magnet");
    Inventory->get<shell::InventoryScript>().ChangeItemInInventory(item);
    callAfter(2.5f, &Level_5_2::HideShpAfterMagnet);
    shp_magnet = true;
    DraggedItem = item;
}

void Level_5_2::SwitchAudio() { engine::playSound(*Switcher); }

void Level_5_2::SwitcherSecPos() {
    animation(*Shpilka).play("shpil_anim_drag");
    setHint(115_label);
    animation(*Switcher).play("switch_sec_pos");
}

void Level_5_2::turnReels(float turns) {
    for (const Object& reel : Reels) turn(*reel, {.y = turns}, 1);
}

void Level_5_2::PressOnBut(engine::SceneObject& button) {
    // The callback keeps its own Object, as it may run after this call has returned and the
    // reference parameter is gone.
    kButton.stroke(*this, button, kButton.pressed,
                   [this, button = Object(button)] { ReleaseButton(*button); });
}

void Level_5_2::ReleaseButton(engine::SceneObject& button) {
    engine::playSound(button);
    kButton.stroke(*this, button, kButton.rest);
}

// The two entries share their index, so a digit goes to only one of them.
void Level_5_2::SetCode(int value) {
    // Digits are ignored until a pin has opened a stage, and again between the first code's
    // success and the second insertion. After the first code the magnetizer starts at 2 seconds
    // and its sound follows at 2.2.
    if (firstCodeActive && !firstCodeEntered) {
        if (!enterDigit(value, code, valid_code)) return;
        log("Done");
        setHint(114_label);
        firstCodeEntered = true;
        callAfter(2.2f, &Level_5_2::AirSoundPlay);
        FocusOnElement(*FocusMagCut);
        callAfter(2, &Level_5_2::RunMagnetizer);
    } else if (secondCodeActive && !secondCodeEntered) {
        if (!enterDigit(value, code_sec, sec_valid_code)) return;
        log("Done Code Two");
        secondCodeEntered = true;
        callAfter(1.2f, &Level_5_2::AirSoundPlay);
        callAfter(1, &Level_5_2::RunFinalCase);
    }
}

// Stores one digit and judges the entry only when it is full. With a code of four digits, the
// first three calls return false and leave num at 1, 2 and 3; the fourth resets num and compares.
// A wrong entry flashes no hint of which digit failed: it plays the lamp and is cleared.
bool Level_5_2::enterDigit(int digit, Code& entry, const Code& valid) {
    entry.at(num++) = digit;
    if (num < std::ssize(entry)) return false;
    // Reset before the comparison, so that right and wrong entries alike leave the shared index at
    // the start for the next one.
    num = 0;
    if (entry == valid) return true;
    log("Not Correct");
    animation(*Lamp).play();
    entry = {};
    return false;
}

void Level_5_2::AirSoundPlay() { engine::playSound(object()); }

void Level_5_2::RunMagnetizer() { animation(*Magnetiz).play("magnet_anim"); }

// Hides the interface and gives CutCamera the higher depth, 1 against the main camera's 0, for the
// closing scene.
void Level_5_2::RunFinalCase() {
    UIHolder->setActive(false);
    animation(*FinalCase).play();
    animation(*Magnetiz).play("mag_hide");
    callAfter(1.5f, &Level_5_2::RunSparkler);
    CutCamera->depth = 1;
    world().mainCamera().depth = 0;
    animation(CutCamera->object()).play("camera_cut_eportal");
}

void Level_5_2::RunSparkler() {
    Sparkler->setActive(true);
    animation(*Sparkler).play();
    engine::playSound(*Sparkler);
    Portal->setActive(true);
    // The move waits 2.5 seconds and lasts 5, so the portal opens 7.5 seconds after this call.
    // Counting the 1 and 1.5 second delays before it, that is about 10 seconds after the second
    // code is accepted.
    tween(*Sparkler).moveAlong("MovePath").ease("linear").time(5).delay(2.5f).then(&Level_5_2::OpenPortal);
}

// Ends the chain: the sparkler's sound stops, the portal plays and the level is reported complete.
// The music fade is skipped when no loader is found.
void Level_5_2::OpenPortal() {
    Sparkler->get<engine::AudioSource>().stop();
    animation(*Portal).play();
    engine::playSound(*Portal);
    shell::gui(world()).CallLevelComplete();
    if (shell::Loading* loader = shell::findLoader(world())) loader->music().MusicFadeControl(true);
}

// Registered as a method in describe(), so it can be reached by name.
void Level_5_2::callCamAnim() { animation(CutCamera->object()).play("camera_fin_anim"); }

}  // namespace boxlevels
