#pragma once

#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "D0", the throne hall: acid from the secret place frees the key from the amber in the sculpture, and
/// the lock takes it only while both banners hang down.
class Door_D0 : public RoomScript {
public:
    Object FocusSculptSphere;

    // The pad and the inventory set these, and then call `HintControl`.
    bool codeEntered = false;
    bool acidPicked = false;
    bool amberPicked = false;
    bool keyPicked = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    /// One of the two buttons that raise and lower the banners.
    void PressOnBut(engine::SceneObject& but);
    void HintControl();

    static void describe(engine::Schema<Door_D0>& schema);

private:
    void start() override;
    void update() override;

    void MoveRightBanner() { moveBanner(*RightBanner, rightBannerDown, &Door_D0::RBVCH); }
    void MoveLeftBanner() { moveBanner(*LeftBanner, leftBannerDown, &Door_D0::LBVCH); }
    void moveBanner(engine::SceneObject& banner, bool down, void (Door_D0::*changed)());
    void RBVCH();
    void LBVCH();
    void bannerChanged(const engine::SceneObject& banner, bool& down);
    void CheckLockState() { LockState(leftBannerDown && rightBannerDown); }
    void LockState(bool down);

    void pourAcid();
    void FinishAcid();
    void AcidSound();
    void AcidComplete();

    void LockKeyFlip();
    void DoorsOpen();

    Object FocusCup, FocusBpad, FocusBBR, FocusBBL, FocusSecret, FocusLock, FocusHint, FocusAcidCut;
    Object RightBanner, LeftBanner;
    Object CollidersRight, CollidersLeft;  ///< Keep the pointer from what a lowered banner hides.
    Object BottleAcidItem;
    Object Amber, AmberSteam, Bottle, BronzeKey;  ///< As they are seen at the cup.
    Object MainLock, LockShield, LockKey;
    Object DoorLeft, DoorRight;

    bool amberPlaced = false;
    bool rightBannerDown = true;
    bool leftBannerDown = true;
    /// A press of either banner button is under way.
    bool bbutAnimated = false;
};

}  // namespace rooms
