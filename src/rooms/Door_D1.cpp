/*
 * Carries a flame through the room as a chain of timed steps, each started by a drop in
 * CheckItemAndSlot. The torch on the left holder comes back as "Torch_Flame"; that item on the
 * right holder lights RightFlame, which in turn sets off the bat and the lever's fall. Dropping
 * the lever item shows LeverHdl, and DoorOpen, a public entry outside the chain, completes the
 * room.
 */
#include "rooms/Door_D1.h"

#include "engine/data/Registration.h"
#include "engine/physics/Body.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "shell/InventoryScript.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_crates", {.zoom = 1, .yaw = 20, .pitch = 20}},
    {"focus_lever", {.zoom = 1, .yaw = 46, .pitch = 20}},
    {"focus_lever_item", {.zoom = 1, .yaw = 46, .pitch = 20}},
    {"focus_left_torch", {.zoom = 2, .yaw = -5, .pitch = 5}},
    {"focus_left_torch_cut", {.zoom = 2, .yaw = -5, .pitch = 5}, CutScene{4.9f}},
    {"focus_right_torch_cut", {.zoom = 5, .yaw = 16, .pitch = 5}, CutScene{7}},
    {"focus_right_torch", {.zoom = 2, .yaw = 16, .pitch = 5}},
};

}  // namespace

const engine::Registration<Door_D1> kDoor_D1("Door_D1");

void Door_D1::describe(engine::Schema<Door_D1>& schema) {
    using S = Door_D1;
    describeRoom(schema);
    schema.required("FocusLever", &S::FocusLever).required("FocusLeverItem", &S::FocusLeverItem);
    schema.required("FocusCrates", &S::FocusCrates);
    schema.required("FocusTLCut", &S::FocusTLCut).required("FocusTRCut", &S::FocusTRCut);
    schema.required("FocusTL", &S::FocusTL).required("FocusTR", &S::FocusTR);
    schema.required("TorchItem", &S::TorchItem).required("torch", &S::torch).required("tflamed", &S::tflamed);
    schema.required("RightFlame", &S::RightFlame).required("Door", &S::Door);
    schema.required("Bat", &S::Bat).required("BatAudio", &S::BatAudio);
    schema.required("LeverHandle", &S::LeverHandle).required("LeverHdl", &S::LeverHdl);
}

void Door_D1::start() { setHint(210_label); }

void Door_D1::update() {
    if (!followPlayer()) return;
    if (inOverview()) {
        offer({FocusLever, FocusTL, FocusTR, FocusCrates});
        // RightFlame's active state doubles as the progress flag: the loose lever's spot is
        // offered once the right torch burns.
        offer({FocusLeverItem}, RightFlame->isActive());
    }
    offer({TorchItem}, CurrentFocus == "focus_crates");
}

void Door_D1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_D1::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Torch_Item" && droppedOn("torch_left")) {
        tflamed->setActive(true);
        // Just longer than the 4.9 in the "focus_left_torch_cut" row; change the two together.
        callAfter(5, &Door_D1::TorchPickAndHide);
        takeItem(Item);
        FocusOnElement(*FocusTLCut);
    }
    if (Item == "Torch_Flame" && droppedOn("torch_right")) {
        torch->setActive(true);
        callAfter(2.5f, &Door_D1::TorchStickHide);
        // Fires before the call above despite the order of the lines: the flame is lit at 2
        // seconds, the torch hidden at 2.5, and bat and lever start at 3. The bat's flight of 3
        // seconds then ends at 6, within the 7 of the "focus_right_torch_cut" row.
        callAfter(2, &Door_D1::CallRightTorch);
        setHint(212_label);
        takeItem(Item);
        FocusOnElement(*FocusTRCut);
    }
    if (Item == "Lever_Item" && droppedOn("Lever")) {
        LeverHdl->setActive(true);
        takeItem(Item);
    }
}

void Door_D1::TorchPickAndHide() {
    tflamed->setActive(false);
    Inventory->get<shell::InventoryScript>().PutItemToInventory("Torch_Flame", true);
}

void Door_D1::CallRightTorch() {
    RightFlame->setActive(true);
    callAfter(1, &Door_D1::BatsAndLever);
}

void Door_D1::BatsAndLever() {
    engine::playSound(*BatAudio);
    tween(*Bat).moveAlong("Path1").time(3).ease("linear");
    // Gravity is what brings the loose lever down, so it is switched on only now.
    LeverHandle->get<engine::Body>().gravity = true;
}

void Door_D1::DoorOpen() {
    reportComplete();
    Door->get<engine::Animation>().play();
}

}  // namespace rooms
