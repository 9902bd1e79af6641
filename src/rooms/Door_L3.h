#pragma once

#include "engine/physics/Body.h"
#include "engine/visual/Material.h"
#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L4", the lift lobby: behind the vending machine a coin unscrews a shield, and the plug under it
/// powers the lift.
class Door_L3 : public RoomScript {
public:
    bool VendorOut = false;
    /// The call button has power.
    bool butActive = false;
    bool coinPicked = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void PressOnBut(engine::SceneObject& but);
    void HintControl();
    void DoorPreOpen();

    static void describe(engine::Schema<Door_L3>& schema);

private:
    void start() override;
    void update() override;

    bool bothScrewsRemoved() const { return leftScrewRemoved && rightScrewRemoved; }
    void turnOut(engine::SceneObject& screw, bool& removed, void (Door_L3::*whenOut)());
    engine::Body& letFall(engine::SceneObject& screw);
    void addRigidBodyLeft();
    void addRigidBodyRight();
    void ShieldActivate();

    void BeepSound();
    void LiftOpen();
    void DoorOpen();

    Object FocusButton, FocusCoin, FocusShield, FocusVendor;
    Object LeftDoor, RightDoor, Door;
    Object Shield;
    Object LeftScrew, RightScrew;  ///< The second child of each is the coin in its slot.
    Object ButIndicator;
    engine::SharedMaterial GreenGlow;
    bool screwProcessing = false;
    bool leftScrewRemoved = false;
    bool rightScrewRemoved = false;
    bool butPressed = false;
};

}  // namespace rooms
