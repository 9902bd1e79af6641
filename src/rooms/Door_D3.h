#pragma once

#include <array>

#include "engine/data/ObjectTemplate.h"
#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "D3", the vault of weights: the door opens when each of four pans bears the load that levels it.
class Door_D3 : public RoomScript {
public:
    bool hammerTaken = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// The item has been picked up, so it lies on no pan.
    void CheckForItem(const std::string& Item);
    /// The weigh button, "ScalesBut", or the one that releases the pans.
    void ButtonPressed(engine::SceneObject& but);
    /// The room has no fallback hint.
    void SendHint() {}

    static void describe(engine::Schema<Door_D3>& schema);

private:
    void start() override;
    void update() override;

    std::array<Object, 4> pans() const { return {SC1, SC2, SC3, SC4}; }
    void ActivateScales();
    void CheckMass();
    void checkDoor();
    void DoorOpen();

    Object FocusVase, FocusBox, FocusStone, FocusSymbols, FocusScales;
    Object FocusSC1, FocusSC2, FocusSC3, FocusSC4;
    Object FocusSa, FocusIr, FocusGl, FocusWa;
    Object Door;
    Object SC1, SC2, SC3, SC4;
    /// The items as they lie on a pan.
    engine::ObjectTemplate Salt, Pot, Ham, CubeG;
    /// The name of the item on each pan; empty for none.
    std::vector<std::string> scales{4};
    bool scalesReleased = false;
};

}  // namespace rooms
