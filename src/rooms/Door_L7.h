#pragma once

#include "rooms/shape/RoomScript.h"

namespace puzzles {
class CardEncoder;
}

namespace rooms {

/// "L7", the security office: the programmer from the safe, plugged into the laptop, writes the door's
/// code onto a blank card.
class Door_L7 : public RoomScript {
public:
    bool safeUnlocked = false;
    bool devicePicked = false;
    bool laptopUnlocked = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void HintControl();
    /// This room has no fallback hint.
    void SendHint() {}
    void SafeHandleFlip();

    static void describe(engine::Schema<Door_L7>& schema);

private:
    void start() override;
    void update() override;

    void SafeDoorOpen();
    void readCard(const std::string& item);
    void CardReturn();
    void DisableDoorCard() { CardDoor->setActive(false); }
    void DoorPreOpen();
    void PressHandle();
    void HandlePush() { setAjar(*Door, Hinge::Y, &Door_L7::DoorOpen); }
    void DoorOpen() { openDoor(*Door, Hinge::Y); }

    Object FocusHandle, FocusSafeFront, FocusSafeTop, FocusSafeKeypad;
    Object FocusLaptop, FocusLaptopScreen, FocusBoard, FocusTrash;
    Object SafeDoor, SafeHandle, ProgerInSafe;
    Object Proger;  ///< The programmer as it is seen beside the laptop.
    engine::Ref<puzzles::CardEncoder> CoderScreen;
    Object CardInProger;
    engine::Vec3 CardNewPosition{0};
    Object CardDoor;  ///< The card as it is seen in the door's reader.
    engine::Vec3 CardDoorOrigin{0};
    engine::Vec3 CardDoorNewPos{0};
    Object Door, Handle, DoorIndicator;

    bool safeDoorOpened = false;
    bool devicePlugged = false;
};

}  // namespace rooms
