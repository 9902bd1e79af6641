#pragma once

#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "DM0", the watermill and the last room: the turning wheel powers a secret door, behind which lies the
/// mark for the reflector's beam. It is `MirrorRefl` that ends the game.
class Door_DM0 : public RoomScript {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// The glyphs are lit.
    void SendHint() { setHint(253_label); }
    /// The sluice valve, which works once.
    void PressKlapan();
    void SecretButPressed(engine::SceneObject& but);
    void DoorPreOpen();

    static void describe(engine::Schema<Door_DM0>& schema);

private:
    void start() override;
    void update() override;

    void OpenWaterfall();
    void runFlow();
    void startWFSplash();
    void startWheel();
    void OpenSecretDoorState1();
    void OpenSecretDoorState2();
    void DoorOpen() { openDoor(*Door, Hinge::Y); }

    Object FocusRefl, FocusMill, FocusMillItem, FocusDoor, FocusShaft, FocusKlap, FocusSecret;
    Object WF_Klapan, WF_Node, WF_Splash;  ///< The waterfall's valve, stream and splash.
    Object ShaftItem, WheelItem;
    Object Shaft, WatMill, WatMillBase, WM_Splash;  ///< The mill as it is fitted.
    Object Reflector;
    Object Zayac;       ///< The beam's spot of light.
    Object SecretVeer;  ///< The fan that latches the secret door.
    Object SecretDoor;
    Object Door;

    bool shaftInserted = false;
    bool wheelInserted = false;
    bool flowIsRunning = false;
};

}  // namespace rooms
