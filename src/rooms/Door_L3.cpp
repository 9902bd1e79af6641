/*
 * Runs the lift room as a chain: the coin turns out two screws, the shield is then handed over to
 * physics, and an active button opens the lift. The screwProcessing flag lets one screw turn at a
 * time, and a flag per screw keeps it from being turned twice. Tween callbacks and timers carry
 * the sequence on, so their delays have to fit one another. Both the button and DoorPreOpen end in
 * DoorOpen, which reports the room complete.
 */
#include "rooms/Door_L3.h"

#include "engine/data/Registration.h"
#include "engine/physics/ConstantForce.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Mesh.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_button", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_coin", {.zoom = 1, .yaw = -5, .pitch = 45}},
    {"focus_shield", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_vendor", {.zoom = 4, .yaw = 0, .pitch = 10}},
};

}  // namespace

const engine::Registration<Door_L3> kDoor_L3("Door_L3");

void Door_L3::describe(engine::Schema<Door_L3>& schema) {
    using S = Door_L3;
    describeRoom(schema);
    schema.required("FocusButton", &S::FocusButton).required("FocusCoin", &S::FocusCoin);
    schema.required("FocusShield", &S::FocusShield).required("FocusVendor", &S::FocusVendor);
    schema.required("LeftDoor", &S::LeftDoor).required("RightDoor", &S::RightDoor).required("Door", &S::Door);
    schema.required("Shield", &S::Shield);
    schema.required("LeftScrew", &S::LeftScrew).required("RightScrew", &S::RightScrew);
    schema.required("ButIndicator", &S::ButIndicator).required("GreenGlow", &S::GreenGlow);
    schema.watch("VendorOut", &S::VendorOut).watch("screwProcessing", &S::screwProcessing);
    schema.watch("leftScrewRemoved", &S::leftScrewRemoved).watch("rightScrewRemoved", &S::rightScrewRemoved);
    schema.watch("butActive", &S::butActive).watch("butPressed", &S::butPressed);
    schema.method("PressOnBut", &S::PressOnBut).method("DoorPreOpen", &S::DoorPreOpen);
}

void Door_L3::start() { setHint(213_label); }

void Door_L3::update() {
    if (!followPlayer()) return;
    if (inOverview()) offer({FocusButton, FocusCoin, FocusVendor});
    // VendorOut is passed as the second argument, so the shield's spot is offered or withdrawn as
    // that flag changes, in the vendor's view as well as the overview.
    if (inOverview() || CurrentFocus == "focus_vendor") offer({FocusShield}, VendorOut);
}

void Door_L3::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

// Later tests override earlier ones, so the furthest stage reached decides the hint.
void Door_L3::HintControl() {
    if (coinPicked) setHint(VendorOut ? 215_label : 214_label);
    if (bothScrewsRemoved()) setHint(216_label);
    if (butActive) setHint(217_label);
}

void Door_L3::CheckItemAndSlot(const std::string& Item) {
    if (Item != "Coin_Item" || screwProcessing) return;
    if (droppedOn("ScrewLeft_Col") && !leftScrewRemoved) {
        turnOut(*LeftScrew, leftScrewRemoved, &Door_L3::addRigidBodyLeft);
    } else if (droppedOn("ScrewRight_Col") && !rightScrewRemoved) {
        turnOut(*RightScrew, rightScrewRemoved, &Door_L3::addRigidBodyRight);
    } else {
        return;
    }
    DraggedItem = Item;
    // The coin stays with the player after the first screw. The removed flags are set as turning
    // begins, so this holds as soon as the second screw starts; the 3 s cover its 2 s of turning
    // and leave 1 s before the shield is freed.
    if (bothScrewsRemoved()) {
        takeItem(Item);
        callAfter(3, &Door_L3::ShieldActivate);
    }
}

// Rotation and travel both last 2 s, but whenOut hangs on the travel alone and so runs once. The
// reference lets one method set either screw's flag.
void Door_L3::turnOut(engine::SceneObject& screw, bool& removed, void (Door_L3::*whenOut)()) {
    screw.child(1).setActive(true);
    tween(screw).rotateBy({.z = -2}).local().time(2).ease("linear");
    tween(screw).moveTo({.z = -0.046522f}).local().time(2).ease("linear").then(whenOut);
    screwProcessing = true;
    removed = true;
    engine::playSound(screw);
}

// The screw gets its body here, after the tweens have finished moving it, and the coin is accepted
// again. The body is returned so that a caller can adjust it, as the right screw does with its
// drag.
engine::Body& Door_L3::letFall(engine::SceneObject& screw) {
    screw.child(1).setActive(false);
    screwProcessing = false;
    return screw.add<engine::Body>();
}

void Door_L3::addRigidBodyLeft() { letFall(*LeftScrew); }

void Door_L3::addRigidBodyRight() { letFall(*RightScrew).angularDrag = 0.1f; }

void Door_L3::ShieldActivate() {
    Shield->get<engine::ConstantForce>().setEnabled(true);
    Shield->get<engine::Body>().kinematic = false;
    HintControl();
}

void Door_L3::PressOnBut(engine::SceneObject& but) {
    engine::playSound(but);
    if (!butActive || butPressed) return;
    // Set before the timers, so another press cannot schedule them twice. The beep comes at 1.2 s,
    // the view is released at 2 s and the lift opens at 2.2 s.
    butPressed = true;
    ButIndicator->get<engine::Mesh>().setMaterial(GreenGlow);
    callAfter(1.2f, &Door_L3::BeepSound);
    callAfter(2, &Door_L3::unFocus);
    callAfter(2.2f, &Door_L3::LiftOpen);
}

void Door_L3::BeepSound() { engine::playSound(object()); }

void Door_L3::LiftOpen() {
    tween(*LeftDoor).moveTo({.x = 0.02074f}).local().time(1).ease("linear");
    tween(*RightDoor).moveTo({.x = -0.02138f}).local().time(1).ease("linear");
    engine::playSound(*Door);
    // Called directly, not from a tween, so the room is reported complete while the panels are
    // still in their 1 s slide.
    DoorOpen();
}

void Door_L3::DoorPreOpen() {
    setAjar(*Door, Hinge::Y, &Door_L3::DoorOpen);
    engine::playSound(*Door);
}

void Door_L3::DoorOpen() {
    // The button's path has already released the view 0.2 s earlier; DoorPreOpen makes no such
    // call itself and relies on this one.
    unFocus();
    reportComplete();
}

}  // namespace rooms
