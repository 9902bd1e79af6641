#pragma once

#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "D2", the alchemist's forge: the amber casket holds a powder, which makes the candles show a key.
class Door_D2 : public RoomScript {
public:
    /// The amber circle touches its mark.
    bool rightAngle = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// One of the four ring buttons, or the amber.
    void ButtonPressed(engine::SceneObject& but);

    static void describe(engine::Schema<Door_D2>& schema);

private:
    void start() override;
    void update() override;

    void EndRotBool() { isRotating = false; }
    void checkDegrees();
    void OpenBox();

    void throwPowder(engine::SceneObject& candles, engine::SceneObject& powder, void (Door_D2::*change)());
    void ChangeLeftFlames();
    void ChangeRightFlames();
    engine::Routine FadeOutKey();
    void setKeyOpacity(float opacity);
    void DoorOpen();

    Object FocusForge, FocusTable, FocusPuzzle, FocusUpper, FocusCandL, FocusCandR, FocusLock;
    Object Door;
    Object AmberCircle;
    Object BoxCup, LPart, RPart;  ///< The casket's lid, and the two halves that lie over it.
    Object PoachItem, PKey;
    Object PKeyAnimated;  ///< The key as it is seen in the lock.
    Object LeftCandles, LeftFlamesNormal, LeftFlamesPhantom, MagicPowderL;
    Object RightCandles, RightFlamesNormal, RightFlamesPhantom, MagicPowderR;
    /// Something was pressed, and no turn of the circle has ended since.
    bool isRotating = false;
    bool puz_box_opened = false;
};

}  // namespace rooms
