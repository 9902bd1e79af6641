#pragma once

#include "engine/visual/Material.h"
#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L1", the study, which teaches the controls: the key card under the carpet opens the door.
class Door_L0 : public RoomScript {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void DoorPreOpen();

    static void describe(engine::Schema<Door_L0>& schema);

private:
    void start() override;
    void update() override;

    void CallIndicatorColorSwitch();
    void DoorOpen() { openDoor(*Door, Hinge::Y); }

    Object TutorialController;
    Object FocusHandle, FocusCarpet;
    Object Door, Handle;
    Object KeyCard;  ///< The card as it is seen in the lock.
    Object Prism;    ///< The lock's lamp.
    engine::SharedMaterial indicatorLight;
    bool cardInserted = false;
};

}  // namespace rooms
