#pragma once

#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L6", the hotel suite: the hex key in the drawer opens the box, and the mirror from the box shows
/// the keypad's code.
class Door_L5 : public RoomScript {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// This room has no fallback hint.
    void SendHint() {}
    /// The keypad has accepted its code.
    void DoorPreOpen() { setAjar(*Door, Hinge::Z, &Door_L5::DoorOpen); }

    static void describe(engine::Schema<Door_L5>& schema);

private:
    void start() override;
    void update() override;

    void OpenPuzDoor();
    void EnableMirror() { EnableBoxCollider(named("Mirror_Item")); }
    void DoorOpen() { openDoor(*Door, Hinge::Z); }

    Object FocusShuffle, FocusPuzBox, FocusKeypad, FocusLamp;
    Object Lock, PuzDoor;
    Object PuzDoor1;  ///< Keeps fingers out of the shut box.
    Object HexKey;    ///< The key as it is seen in the lock.
    Object Mirror;    ///< The mirror as it is seen on its stand.
    Object Door;
};

}  // namespace rooms
