#pragma once

#include <array>

#include "engine/visual/Material.h"
#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L3", the photographer's office. With its bulb fitted, the ultraviolet lamp shows a hidden switch that
/// powers the door's lock; the lock also wants the key card.
class Door_L2 : public RoomScript {
public:
    // Written by the picture.
    bool picInAir = false;
    bool picDropped = false;
    // Written by the inventory.
    bool bulbPicked = false;
    bool cardPicked = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void LampSwitch();
    void PowerEnable();
    void HintControl();
    void SendHint() {}
    void DoorPreOpen();

    static void describe(engine::Schema<Door_L2>& schema);

private:
    void start() override;
    void update() override;

    void lightLamp();
    void darkenLamp();
    void showClue(bool shown);
    void CallIndicatorColorSwitch();
    void DoorOpen();

    Object FocusLamp, FocusPower, FocusSwitch, FocusHandle, FocusTrash, FocusPicture;
    Object Door, Handle;
    Object KeyCard, LightBulb;  ///< The items as they are seen once fitted.
    Object LampCone, UVLight;
    Object UVHint;      ///< The clue.
    Object RoomLights;  ///< The lamps that go out with the ambient light.
    Object ShapePower;  ///< The hidden switch.
    Object Prism;       ///< The lock's lamp.

    std::array<engine::SharedMaterial, 2> Lamp;             ///< The cone: off, and on.
    std::array<engine::SharedMaterial, 2> indicatorLights;  ///< The prism: card and power, and power only.
    engine::Color baseColors;                               ///< The ambient light while the lamp is off.

    bool UV = false;  ///< The lamp is switched on.
    bool LightBulbInserted = false;
    bool cardInserted = false;
    bool PowerOn = false;
};

}  // namespace rooms
