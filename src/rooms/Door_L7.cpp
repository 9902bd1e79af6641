/*
 * Runs the office puzzle from safe to door. SafeHandleFlip opens an unlocked safe, update then
 * lets the programmer inside be picked, and CheckItemAndSlot connects it to the laptop and feeds
 * it the card. The code held by CoderScreen decides what the door's reader does: readCard and
 * CardReturn each compare it with kCardCode. A match starts a chain of timed steps, from
 * DoorPreOpen through PressHandle and HandlePush to DoorOpen.
 */
#include "rooms/Door_L7.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Light.h"
#include "puzzles/encoders/CardEncoder.h"

namespace rooms {
namespace {

using engine::Axes;

/// Half of it is pinned to the board, and half lies in the bin.
constexpr std::string_view kCardCode = "E472";

constexpr FocusRow kSpots[] = {
    {"focus_board", {.zoom = 2, .yaw = 0, .pitch = 0}},
    {"focus_laptop", {.zoom = 1, .yaw = 0, .pitch = 20}},
    {"focus_laptop_screen", {.zoom = 0.45f, .yaw = 0, .pitch = 20}},
    {"focus_safe_front", {.zoom = 1, .yaw = 30, .pitch = 30}},
    {"focus_safe_top", {.zoom = 1, .yaw = 10, .pitch = 60}},
    {"focus_trash", {.zoom = 0.5f, .yaw = 10, .pitch = 60}},
    {"focus_handle", {.zoom = 1.5f, .yaw = 10, .pitch = 30}},
    {"focus_safe_keypad", {.zoom = 0.4f, .yaw = 0, .pitch = 0}},
};

}  // namespace

const engine::Registration<Door_L7> kDoor_L7("Door_L7");

void Door_L7::describe(engine::Schema<Door_L7>& schema) {
    using S = Door_L7;
    describeRoom(schema);
    schema.required("FocusHandle", &S::FocusHandle).required("FocusSafeFront", &S::FocusSafeFront);
    schema.required("FocusSafeTop", &S::FocusSafeTop).required("FocusSafeKeypad", &S::FocusSafeKeypad);
    schema.required("FocusLaptop", &S::FocusLaptop).required("FocusLaptopScreen", &S::FocusLaptopScreen);
    schema.required("FocusBoard", &S::FocusBoard).required("FocusTrash", &S::FocusTrash);
    schema.required("SafeDoor", &S::SafeDoor).required("SafeHandle", &S::SafeHandle);
    schema.required("ProgerInSafe", &S::ProgerInSafe).required("Proger", &S::Proger);
    schema.required("CoderScreen", &S::CoderScreen).required("CardInProger", &S::CardInProger);
    schema.required("CardNewPosition", &S::CardNewPosition).required("CardDoor", &S::CardDoor);
    schema.required("CardDoorOrigin", &S::CardDoorOrigin).required("CardDoorNewPos", &S::CardDoorNewPos);
    schema.required("Door", &S::Door)
        .required("Handle", &S::Handle)
        .required("DoorIndicator", &S::DoorIndicator);
    schema.watch("safeUnlocked", &S::safeUnlocked).watch("safeDoorOpened", &S::safeDoorOpened);
    schema.watch("laptopUnlocked", &S::laptopUnlocked).method("SafeHandleFlip", &S::SafeHandleFlip);
}

void Door_L7::start() { setHint(239_label); }

void Door_L7::update() {
    if (!followPlayer()) return;
    if (inOverview()) {
        offer({FocusTrash, FocusLaptop, FocusLaptopScreen, FocusBoard, FocusSafeTop, FocusSafeFront,
               FocusSafeKeypad, FocusHandle});
    }
    // The programmer's collider is set anew in each followed frame, so it can be picked only while
    // the safe's front is framed and its door has been opened. The keypad spot, switched on in the
    // overview, is switched off here so that it does not catch taps meant for the programmer.
    const bool inSafe = CurrentFocus == "focus_safe_front" && safeDoorOpened;
    offer({ProgerInSafe}, inSafe);
    if (inSafe) offer({FocusSafeKeypad}, false);
}

void Door_L7::FocusOnElement(engine::SceneObject& Focus) {
    if (Focus.name() == "focus_safe_keypad") world().mainCamera().fieldOfView = 20;
    focusByTable(Focus, kSpots);
}

void Door_L7::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Proger_Item" && droppedOn("Laptop")) {
        Proger->setActive(true);
        // The flag is set before CheckMesState is called, so that the check finds the new state.
        // The card's branch below keeps the same order.
        CoderScreen->ProgerConnected = true;
        CoderScreen->CheckMesState();
        takeItem(Item);
        devicePlugged = true;
        HintControl();
    }
    if (Item == "Pass_Card1_Item" && droppedOn("Proger")) {
        CardInProger->setActive(true);
        tween(*CardInProger).moveTo(Axes::all(CardNewPosition)).local().time(0.5f).ease("linear");
        CoderScreen->CardInserted = true;
        CoderScreen->CheckMesState();
        takeItem(Item);
        HintControl();
    }
    // The same item serves two slots: on the programmer it is inserted, on the reader it is
    // tested.
    if (Item == "Pass_Card1_Item" && droppedOn("keyless")) readCard(Item);
}

void Door_L7::HintControl() {
    // Later calls override earlier ones, so the furthest stage reached decides the hint. With the
    // device picked and plugged and the card inserted, but the laptop still locked, labels 240 and
    // 241 are set first and 242 stands.
    if (devicePicked) setHint(240_label);
    if (devicePlugged) setHint(241_label);
    if (CoderScreen->CardInserted) setHint(laptopUnlocked ? 243_label : 242_label);
}

void Door_L7::SafeHandleFlip() {
    if (!safeUnlocked) return;
    tween(*SafeHandle).rotateBy({.y = 0.25f}).time(0.25f).ease("linear").then(&Door_L7::SafeDoorOpen);
    // Set at once, while the handle is still turning; the door itself starts to move 0.25 seconds
    // later, in SafeDoorOpen.
    safeDoorOpened = true;
    if (CurrentFocus == "focus_safe_keypad") unFocus();
    // With its collider off, the handle cannot be tapped and turned a second time.
    DisableBoxCollider(*SafeHandle);
}

void Door_L7::SafeDoorOpen() {
    tween(*SafeDoor).rotateBy({.z = -0.25f}).time(0.75f).ease("linear");
    engine::playSound(*SafeDoor);
}

void Door_L7::readCard(const std::string& item) {
    // The card slides in whatever its code is. A wrong one stays in the inventory and can be tried
    // again after the reader has answered.
    CardDoor->setActive(true);
    tween(*CardDoor)
        .moveTo(Axes::all(CardDoorNewPos))
        .local()
        .time(0.5f)
        .ease("linear")
        .then(&Door_L7::CardReturn);
    if (CoderScreen->Code == kCardCode) {
        // The two-second wait in DoorPreOpen fits the card's timing: it slides in for 0.5 seconds,
        // the light answers, and it rests for 1.5 seconds. The handle is therefore pressed at
        // about second 2, just as the card starts back.
        DoorPreOpen();
        takeItem(item);
    }
    DraggedItem = item;
}

void Door_L7::CardReturn() {
    // The code is compared again because this step runs half a second after readCard and receives
    // no result from it. Both must see the same Code, or the light and the door would disagree.
    const bool accepted = CoderScreen->Code == kCardCode;
    DoorIndicator->get<engine::Light>().color = accepted ? engine::kGreen : engine::kRed;
    if (accepted) engine::playSound(*Door);
    engine::playSound(*DoorIndicator);
    tween(*CardDoor)
        .moveTo(Axes::all(CardDoorOrigin))
        .local()
        .time(0.5f)
        .delay(1.5f)
        .ease("linear")
        .then(&Door_L7::DisableDoorCard);
}

void Door_L7::DoorPreOpen() { callAfter(2, &Door_L7::PressHandle); }

void Door_L7::PressHandle() {
    tween(*Handle).rotateBy({.z = -0.15f}).time(0.3f).ease("linear").then(&Door_L7::HandlePush);
    engine::playSound(*Handle);
}

}  // namespace rooms
