#pragma once

#include "boxlevels/shape/BoxLevel.h"

namespace boxlevels {

/// "b1", the box that teaches the controls: once its latch is undone, the button opens the two leaves.
class Level_1 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void Focus();
    void PressOnBut();
    /// The latch calls it once undone.
    void SendHint() { setHint(kGenericHint); }
    void BoxPreOpen();
    void BoxOpen();

    static void describe(engine::Schema<Level_1>& schema);

private:
    void start() override { setHint(51_label); }
    void update() override;

    void ReleaseButton();
    void DoorOpenDelay() { butPressed = true; }

    Object TutorialController;
    Object FocusButton, FocusLock, FocusKrishka, FocusDoors;
    Object Button, LockArea;
    Object Krishka, Krishka2;  ///< The leaves of the lid.
    Object blackfill;          ///< Hides the inside until the lid opens.

    bool butPressed = false;
    bool butReleased = false;
};

}  // namespace boxlevels
