#pragma once

#include "boxlevels/shape/BoxLevel.h"
#include "engine/visual/Sprite.h"

namespace boxlevels {

/// The pyramid. Once its stone is in place the top turns from element to element, each with a task of its
/// own; the four together light the portal.
class Level_8_1 : public BoxLevel {
public:
    bool AirComplete = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// A quarter turn, unless the stone is missing or a task is under way.
    void CallFlipTop();
    void completeWater();
    /// Begins the finale, once, when all four tasks are done.
    void checkLightPortal();

    /// The button in the plinth rolls its tab over, once.
    void PressOnBut();
    void BoxPreOpen() { boxPreOpened = true; }
    void BoxOpen();
    void LockOpened() { lockOpened = true; }

    static void describe(engine::Schema<Level_8_1>& schema);

private:
    /// An element that waits behind a door for an item.
    struct Element {
        Object Level_8_1::*door;
        const char* closingClip;
        bool Level_8_1::*opened;
        bool Level_8_1::*complete;
    };
    static const Element kGround, kFire, kWater;

    void start() override { setHint(100_label); }
    void update() override;

    void placeStone();
    void callFocusMid();
    void callStonePlaced();

    void PyramideRot();
    void setDoor(const Element& element, bool open);
    void setAirActive(bool active);

    void strikeMatch();
    void burnOil();
    void completeFire();
    void pourWater();
    void pourSand();
    void completeSand();
    void finishTask(const Element& element);

    void callWhite();
    engine::Routine FadeWhite();
    engine::Routine PlaySFX(float time, std::string sound);
    void ReleaseButton();

    Object TopPyramide, Pointer, WhiteStone, AirDoor, GroundDoor, FireDoor, WaterDoor;
    Object SandPS, Spichka, Fire, Bottle, LightPortal, Box3, swBut, tab;
    Object FocusTop, FocusAir, FocusEarth, FocusWater, FocusFire, FocusSand, FocusMid, FocusTopCut;
    engine::Ref<engine::Sprite> groundSymb, fireSymb;
    engine::Picture groundOn, fireOn;

    /// 0 air, 1 ground, 2 fire, 3 water.
    int PyramideRotation = 0;
    bool StonePlaced = false;
    bool canBeFlipped = false;
    bool GroundDoorOpened = false, FireDoorOpened = false, WaterDoorOpened = false;
    bool GroundComplete = false, FireComplete = false, WaterComplete = false;
    bool butPressed = false;
    bool lockOpened = false;
    /// How far the pointer has faded to white.
    float t = 0;
    bool portalLit_ = false;
};

}  // namespace boxlevels
