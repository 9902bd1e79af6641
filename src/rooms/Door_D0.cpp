/*
 * Runs a room with two puzzles that meet at one lock. Dropped items arrive in CheckItemAndSlot:
 * amber and then acid free the bronze key, and the key on MainLock opens the doors. The banner
 * buttons run a separate chain from PressOnBut through moveBanner and bannerChanged to
 * CheckLockState, which offers the lock while both banners are down. Steps follow one another
 * through tween callbacks and callAfter, so delays in different methods depend on each other.
 */
#include "rooms/Door_D0.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Particles.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_sphere", {.zoom = 1.5f, .yaw = 16, .pitch = 20}},
    {"focus_cup", {.zoom = 1, .yaw = 80, .pitch = 45}},
    {"focus_b_right", {.zoom = 1, .yaw = 35, .pitch = 5}},
    {"focus_b_left", {.zoom = 1, .yaw = -35, .pitch = 5}},
    {"focus_bpad", {.zoom = 0.7f, .yaw = 0, .pitch = 0}},
    {"focus_lock", {.zoom = 0.7f, .yaw = 30, .pitch = 5}},
    {"focus_hint", {.zoom = 1.5f, .yaw = 0, .pitch = 0}},
    {"focus_secret_place", {.zoom = 0.7f, .yaw = -80, .pitch = 0}},
    {"focus_acid_cut", {.zoom = 1, .yaw = 80, .pitch = 45}, CutScene{8}},
};

/// Where a banner's button stands while its banner is down.
constexpr float kButtonOut = -0.005553097f;

}  // namespace

const engine::Registration<Door_D0> kDoor_D0("Door_D0");

void Door_D0::describe(engine::Schema<Door_D0>& schema) {
    using S = Door_D0;
    describeRoom(schema);
    schema.required("FocusSculptSphere", &S::FocusSculptSphere).required("FocusCup", &S::FocusCup);
    schema.required("FocusBpad", &S::FocusBpad).required("FocusHint", &S::FocusHint);
    schema.required("FocusBBR", &S::FocusBBR).required("FocusBBL", &S::FocusBBL);
    schema.required("FocusSecret", &S::FocusSecret).required("FocusLock", &S::FocusLock);
    schema.required("FocusAcidCut", &S::FocusAcidCut).required("BottleAcidItem", &S::BottleAcidItem);
    schema.required("RightBanner", &S::RightBanner).required("LeftBanner", &S::LeftBanner);
    schema.required("CollidersRight", &S::CollidersRight).required("CollidersLeft", &S::CollidersLeft);
    schema.required("Amber", &S::Amber).required("AmberSteam", &S::AmberSteam);
    schema.required("Bottle", &S::Bottle).required("BronzeKey", &S::BronzeKey);
    schema.required("MainLock", &S::MainLock).required("LockShield", &S::LockShield);
    schema.required("LockKey", &S::LockKey);
    schema.required("DoorLeft", &S::DoorLeft).required("DoorRight", &S::DoorRight);
    schema.watch("rightBannerDown", &S::rightBannerDown).watch("leftBannerDown", &S::leftBannerDown);
    schema.watch("codeEntered", &S::codeEntered).watch("amberPlaced", &S::amberPlaced);
    schema.method("PressOnBut", &S::PressOnBut);
}

void Door_D0::start() { setHint(233_label); }

void Door_D0::update() {
    if (followPlayer()) {
        if (inOverview()) {
            offer({FocusSculptSphere, FocusCup, FocusBpad, FocusBBR, FocusBBL, FocusLock, FocusSecret,
                   FocusHint});
        }
        offer({BottleAcidItem}, CurrentFocus == "focus_secret_place");
    }
    // Outside the followPlayer() test, so the colliders match the banner flags on every update,
    // whatever that call returns.
    CollidersRight->setActive(rightBannerDown);
    CollidersLeft->setActive(leftBannerDown);
}

void Door_D0::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_D0::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Amber_Item" && droppedOn("big_cup")) {
        Amber->setActive(true);
        amberPlaced = true;
        takeItem(Item);
    }
    // Acid does nothing until the amber lies in the cup. From then on the drop may hit either the
    // cup or the amber.
    if (Item == "Bottle_Acid_Item" && amberPlaced && (droppedOn("big_cup") || droppedOn("Amber"))) {
        pourAcid();
        takeItem(Item);
        FocusOnElement(*FocusAcidCut);
    }
    if (Item == "Bronze_Key_Item" && droppedOn("MainLock")) {
        LockKey->setActive(true);
        tween(*LockKey).moveTo({.z = 3.65f}).local().then(&Door_D0::LockKeyFlip);
        takeItem(Item);
    }
}

void Door_D0::HintControl() {
    // Later lines override earlier ones, so the furthest step wins: with codeEntered and
    // acidPicked set, 235 gives way to 236, or to 237 if amberPicked is set too, and keyPicked
    // ends on 238 in any case.
    if (!codeEntered && !rightBannerDown) setHint(234_label);
    if (codeEntered) setHint(235_label);
    if (codeEntered && acidPicked) setHint(amberPicked ? 237_label : 236_label);
    if (keyPicked) setHint(238_label);
}

// The banners

void Door_D0::PressOnBut(engine::SceneObject& but) {
    if (doorOpened || bbutAnimated) return;
    // Stays set until bannerChanged clears it; a press in between would start another move from a
    // flag that is about to flip.
    bbutAnimated = true;
    engine::playSound(but);
    if (but.name() == "MainBut_R") {
        tween(but)
            .moveTo({.y = rightBannerDown ? -0.0116f : kButtonOut})
            .local()
            .then(&Door_D0::MoveRightBanner);
    } else {
        tween(but)
            .moveTo({.y = leftBannerDown ? -0.0107f : kButtonOut})
            .local()
            .then(&Door_D0::MoveLeftBanner);
    }
}

void Door_D0::moveBanner(engine::SceneObject& banner, bool down, void (Door_D0::*changed)()) {
    unFocus();
    // The tween below has the same delay, so the flag flips as the banner starts to move, not when
    // it arrives 5 seconds later. `down` still holds the value from before the flip: true sends
    // the banner up, to -0.1115.
    callAfter(1, changed);
    tween(banner).moveTo({.z = down ? -0.1115f : -0.0677f}).local().time(5).delay(1);
}

void Door_D0::RBVCH() {
    bannerChanged(*RightBanner, rightBannerDown);
    // The left banner needs no such call, because HintControl doesn't read leftBannerDown.
    HintControl();
}

void Door_D0::LBVCH() { bannerChanged(*LeftBanner, leftBannerDown); }

void Door_D0::bannerChanged(const engine::SceneObject& banner, bool& down) {
    down = !down;
    engine::playSound(banner);
    bbutAnimated = false;
    CheckLockState();
}

void Door_D0::LockState(bool down) {
    offer({MainLock}, down);
    tween(*LockShield).rotateTo({.z = down ? 180.f : 0.f}).local().ease("linear");
}

// The acid

void Door_D0::pourAcid() {
    // All delays count from here. The bottle tilts from 1.5 to 3.5 seconds, the sound comes at
    // 3.5, the stream stops and the amber starts to shrink at 4.5, and the bottle moves from 6 to
    // 8, when AcidComplete runs. The CutScene value in the "focus_acid_cut" row is 8 as well, so
    // change them together.
    Bottle->setActive(true);
    Bottle->child(0).get<engine::Particles>().play();
    callAfter(4.5f, &Door_D0::FinishAcid);
    AmberSteam->get<engine::Particles>().play();
    // Out of the amber, so as not to shrink with it.
    BronzeKey->setParent(&*AmberSteam);
    callAfter(3.5f, &Door_D0::AcidSound);
    tween(*Bottle).rotateBy({.x = -0.5f}).time(2).delay(1.5f).ease("linear");
    tween(*Bottle).moveTo({.y = 0.025f}).local().time(2).delay(6).then(&Door_D0::AcidComplete);
    tween(*Amber).scaleTo({0, 0, 0}).time(2).delay(4.5f).ease("linear");
}

void Door_D0::FinishAcid() { Bottle->child(0).get<engine::Particles>().stop(); }

void Door_D0::AcidSound() { engine::playSound(*AmberSteam); }

void Door_D0::AcidComplete() {
    Bottle->setActive(false);
    // Left to the end, so that the key's collider is not turned on while the amber is still
    // shrinking.
    EnableBoxCollider(*BronzeKey);
}

// The door

void Door_D0::LockKeyFlip() {
    tween(*LockKey).rotateBy({.z = 0.5f}).time(1.5f).delay(0.5f).ease("linear").then(&Door_D0::DoorsOpen);
}

void Door_D0::DoorsOpen() {
    unFocus();
    tween(*DoorLeft).rotateBy({.y = -0.25f}).time(2).delay(1).ease("linear");
    tween(*DoorRight).rotateBy({.y = 0.25f}).time(2).delay(1).ease("linear");
    // Set while the leaves still wait out their delay, so PressOnBut ignores the banner buttons
    // from this moment.
    doorOpened = true;
    engine::playSound(*DoorLeft);
    reportComplete();
}

}  // namespace rooms
