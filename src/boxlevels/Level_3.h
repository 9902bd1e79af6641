#pragma once

#include "boxlevels/shape/BoxLevel.h"

namespace boxlevels {

/// "b3", the casket: a key turns the pin that holds its lid, and the pin can then be drawn out.
class Level_3 : public BoxLevel {
public:
    bool lockOpened = false;
    /// The pin has been pushed, and is free to slide.
    bool shtiftPressed = false;
    /// The pin has been drawn to its end.
    bool shtiftReleased = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void LockOpened();
    void PressOnShtift();
    void BoxOpen();

    static void describe(engine::Schema<Level_3>& schema);

private:
    void start() override { setHint(55_label); }
    void update() override;

    void offerParts();
    void ReleaseShtift();
    void BoxPreOpen();

    Object Lock, Key, SpinPref, KeyHitArea;
    Object Shtift;   ///< The pin.
    Object Krishka;  ///< The lid.
    Object OpenSound;
    Object NullCollider;  ///< Shields what lies inside.
    Object FocusLock, FocusShtift, FocusKrishka;
    /// The pin's world X at the end of its slide.
    float endPos = 2;
};

}  // namespace boxlevels
