#pragma once

#include "boxlevels/shape/BoxLevel.h"
#include "engine/visual/Material.h"

namespace boxlevels {

/// "box_uv", the steel safe: an ultraviolet lamp shows the code and wakes the keypad's scan pad.
class Level_sb1 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void SendHint(int id) { setHint(id); }
    void BoxPreOpen();
    void BoxOpen();

    static void describe(engine::Schema<Level_sb1>& schema);

private:
    void start() override { SendHint(78_label); }
    void update() override;

    void ReleaseButton();

    Object UVLight, UVHint;
    Object uvCatcher;  ///< The surface that takes the look `uv` under the lamp.
    engine::SharedMaterial uv;
    Object scan, scanOn, scanOff;
    Object Door;
    Object Button;  ///< The bolts that hold the door.
    Object PaperC;
    Object FocusKeypad, FocusDoor, FocusInbox;
    Object FocusHint1, FocusHint2, FocusHint3;
};

}  // namespace boxlevels
