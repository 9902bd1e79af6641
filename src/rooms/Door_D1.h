#pragma once

#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "D1", the cellar: fire carried from one torch to the other brings down the lever of the gate.
class Door_D1 : public RoomScript {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void DoorOpen();

    static void describe(engine::Schema<Door_D1>& schema);

private:
    void start() override;
    void update() override;

    void TorchPickAndHide();
    void TorchStickHide() { torch->setActive(false); }
    void CallRightTorch();
    void BatsAndLever();

    Object FocusLever, FocusLeverItem, FocusCrates, FocusTLCut, FocusTRCut, FocusTL, FocusTR;
    Object TorchItem;  ///< The player's torch: on the crates,
    Object tflamed;    ///< in the left holder,
    Object torch;      ///< and in the right one.
    Object RightFlame;
    Object Door;
    Object Bat, BatAudio;
    Object LeverHandle;  ///< The lever: loose,
    Object LeverHdl;     ///< and in its mechanism.
};

}  // namespace rooms
