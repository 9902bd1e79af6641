#pragma once

#include "boxlevels/shape/BoxLevel.h"

namespace boxlevels {

/// "b2", the cabinet: its pin goes in at one position of the switch, and its handle turns at the next.
class Level_2 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void Focus();
    void CheckItemAndSlot(const std::string& Item);
    void PressOnBut();
    void LockOpened() { lockOpened = true; }
    void BoxPreOpen();
    void BoxOpen();

    static void describe(engine::Schema<Level_2>& schema);

private:
    void start() override { setHint(53_label); }
    void update() override;

    void ReleaseButton();
    engine::Routine WaitAndHide();
    bool coupled() const;

    Object TutorialController;
    Object FocusButton;  ///< The handle's spot.
    Object FocusSW, FocusKrishka, FocusDoor;
    Object swBut, tab;  ///< The switch's button and its pointer.
    Object IronPinItem;
    Object pin;  ///< The pin as it is seen in the keeper.
    Object Ruchka, Handle, LockHandle;
    Object Door, Box3;

    int sw_pos = 0;
    bool shtftInserted = false;
    bool lockOpened = false;
    /// The button, or a refused pin, is still moving.
    bool butPressed = false;
};

}  // namespace boxlevels
