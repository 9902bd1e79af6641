#pragma once

#include <array>

#include "engine/visual/Material.h"
#include "engine/visual/Sprite.h"
#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L5", the living room: the remote in the book wakes the television, whose channels show the code.
class Door_L4 : public RoomScript {
public:
    /// Until it is, the keypad refuses even the right code.
    bool TvIsOn = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// The keypad has refused a code.
    void HintSwitch() { setHint(229_label); }
    void DoorPreOpen();

    static void describe(engine::Schema<Door_L4>& schema);

private:
    using Sprite = engine::Ref<engine::Sprite>;

    void start() override;
    void update() override;

    void TVControls(bool act) { TVbuts->setActive(act); }
    /// The button's name holds "Pos" for the next channel or "Neg" for the one before.
    void ChChange(engine::SceneObject& but);
    void zap(int step);
    void CodeChannel(int chan);
    void BeepSound();
    void DoorOpen() { openDoor(*Door, Hinge::Z); }

    Object FocusTV, FocusBook, FocusHandle, FocusKeypad;
    Object Door, Handle, Keypad;

    Object Efir;  ///< All that the television shows.
    Object TVbuts;
    Object Indicator;
    engine::SharedMaterial RedGlow;
    Sprite First, Second;  ///< The channel's tens and units.
    Sprite Noise, CodeNum;
    std::array<engine::Picture, 10> numbers;
    std::array<engine::Picture, 4> codes;
    int channel = 0;
};

}  // namespace rooms
