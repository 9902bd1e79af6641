/*
 * Runs the watermill room, where two independent chains meet: fitting the shaft and then the
 * wheel, and opening the valve so that the water flows. PressKlapan starts a run of tweens that
 * ends in runFlow, while CheckItemAndSlot fits whatever is dropped. Whichever of wheel and water
 * comes second calls startWheel, so the player may do them in either order. SecretButPressed needs
 * the flags of both before it moves the secret door.
 */
#include "rooms/Door_DM0.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Particles.h"
#include "shell/ImageFade.h"

namespace rooms {
namespace {

// The shaft and the mill item have no row here, since their framing depends on whether the item
// still lies there; FocusOnElement handles them.
constexpr FocusRow kSpots[] = {
    {"focus_secret", {.zoom = 1.5f, .yaw = -60, .pitch = 20}},
    {"focus_door", {.zoom = 3.5f, .yaw = 0, .pitch = 0}},
    {"focus_mill", {.zoom = 2, .yaw = 16, .pitch = 20}},
    {"focus_klapan", {.zoom = 2, .yaw = 16, .pitch = 20}},
    {"focus_reflector", {.zoom = 0.75f, .yaw = -50, .pitch = -10}},
};

}  // namespace

const engine::Registration<Door_DM0> kDoor_DM0("Door_DM0");

void Door_DM0::describe(engine::Schema<Door_DM0>& schema) {
    using S = Door_DM0;
    describeRoom(schema);
    schema.required("FocusRefl", &S::FocusRefl).required("FocusMill", &S::FocusMill);
    schema.required("FocusMillItem", &S::FocusMillItem).required("FocusDoor", &S::FocusDoor);
    schema.required("FocusShaft", &S::FocusShaft).required("FocusKlap", &S::FocusKlap);
    schema.required("FocusSecret", &S::FocusSecret);
    schema.required("WF_Klapan", &S::WF_Klapan).required("WF_Node", &S::WF_Node);
    schema.required("WF_Splash", &S::WF_Splash).required("WM_Splash", &S::WM_Splash);
    schema.required("ShaftItem", &S::ShaftItem).required("WheelItem", &S::WheelItem);
    schema.required("Shaft", &S::Shaft).required("WatMill", &S::WatMill);
    schema.required("WatMillBase", &S::WatMillBase);
    schema.required("Reflector", &S::Reflector).required("Zayac", &S::Zayac);
    schema.required("SecretVeer", &S::SecretVeer).required("SecretDoor", &S::SecretDoor);
    schema.required("Door", &S::Door);
    schema.watch("shaftInserted", &S::shaftInserted).watch("wheelInserted", &S::wheelInserted);
    schema.watch("flowIsRunning", &S::flowIsRunning);
    schema.method("PressKlapan", &S::PressKlapan).method("SecretButPressed", &S::SecretButPressed);
    schema.method("DoorPreOpen", &S::DoorPreOpen);
}

void Door_DM0::start() { setHint(249_label); }

void Door_DM0::update() {
    // A developer's short cut to the final screen.
    if (input().keyPressed(engine::Key::Space)) {
        log("SpacePressed");
        shell::gui(world()).OnButtonClick("GAMEOVER");
    }
    if (followPlayer() && inOverview()) {
        offer({FocusMill, FocusMillItem, FocusRefl, FocusDoor, FocusShaft, FocusKlap, FocusSecret});
    }
}

void Door_DM0::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    // These two are worth a look only while their items lie there.
    if (Focus.name() == "focus_shaft" && ShaftItem->isActive())
        frame(Focus, {.zoom = 1, .yaw = 16, .pitch = 40});
    if (Focus.name() == "focus_mill_item" && WheelItem->isActive())
        frame(Focus, {.zoom = 1, .yaw = -5, .pitch = 40});
}

void Door_DM0::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Shaft_Item" && droppedOn("base1")) {
        Shaft->setActive(true);
        shaftInserted = true;
        takeItem(Item);
    }
    if (Item == "Refl_Item" && droppedOn("ReflPoint")) {
        Reflector->setActive(true);
        Zayac->setActive(true);
        takeItem(Item);
    }
    // Without the shaft the wheel is neither shown nor passed to takeItem, so the shaft has to be
    // fitted first.
    if (Item == "WMill_Item" && droppedOn("shaft") && shaftInserted) {
        WatMill->setActive(true);
        wheelInserted = true;
        takeItem(Item);
        // If the water already runs, runFlow has gone by and cannot start the wheel, so it starts
        // here. Otherwise runFlow finds wheelInserted set and starts it later.
        if (flowIsRunning) startWheel();
        setHint(250_label);
    }
}

// The water and the wheel

void Door_DM0::PressKlapan() {
    // Nothing here tests for a second press; that the valve works once rests on its collider being
    // gone before the chain begins.
    DisableBoxCollider(*WF_Klapan);
    engine::playSound(*WF_Klapan);
    // The valve travels in two legs of 0.25 s, to 0.00181 and then to 0.00233, so the stream is
    // heard halfway through and begins to grow after 0.5 s.
    tween(*WF_Klapan)
        .moveTo({.z = 0.00181f})
        .local()
        .time(0.25f)
        .ease("linear")
        .then(&Door_DM0::OpenWaterfall);
}

void Door_DM0::OpenWaterfall() {
    engine::playSound(*WF_Node);
    tween(*WF_Klapan).moveTo({.z = 0.00233f}).local().time(0.25f).ease("linear").then(&Door_DM0::runFlow);
}

void Door_DM0::runFlow() {
    tween(*WF_Node).scaleTo({.y = 17.19805f}).time(0.5f).ease("linear");
    // Set while the stream is still lengthening, so the wheel and the secret button respond from
    // this moment. The splash follows after 0.25 s, halfway through the 0.5 s stretch.
    flowIsRunning = true;
    if (wheelInserted) startWheel();
    callAfter(0.25f, &Door_DM0::startWFSplash);
}

void Door_DM0::startWFSplash() {
    WF_Splash->get<engine::Particles>().play();
    setHint(251_label);
}

// Both callers set their own flag and then test the other's, so one valve press and one fitted
// wheel lead to a single call and a single endless rotation.
void Door_DM0::startWheel() {
    WM_Splash->get<engine::Particles>().play();
    engine::playSound(*WatMill);
    tween(*WatMillBase).rotateBy({.z = 1}).time(5).ease("linear").loop();
}

// The doors

void Door_DM0::SecretButPressed(engine::SceneObject& but) {
    engine::playSound(but);
    // The click is heard even when the wheel is not turning, because the sound comes before this
    // test.
    if (!wheelInserted || !flowIsRunning) return;
    tween(*SecretVeer).rotateTo({.z = 0.5f}).time(0.5f).ease("linear").then(&Door_DM0::OpenSecretDoorState1);
    engine::playSound(*SecretVeer);
}

// The two legs move the same object, so the second waits for the first: 1.5 s along x, then 2.5 s
// along y. The hint changes as the second leg starts, 2 s after the button was pressed.
void Door_DM0::OpenSecretDoorState1() {
    tween(*SecretDoor)
        .moveTo({.x = 0.02653f})
        .local()
        .time(1.5f)
        .ease("linear")
        .then(&Door_DM0::OpenSecretDoorState2);
}

void Door_DM0::OpenSecretDoorState2() {
    tween(*SecretDoor).moveTo({.y = 0.00576f}).local().time(2.5f).ease("linear");
    setHint(252_label);
}

void Door_DM0::DoorPreOpen() {
    setAjar(*Door, Hinge::Y, &Door_DM0::DoorOpen);
    engine::playSound(*Door);
}

}  // namespace rooms
