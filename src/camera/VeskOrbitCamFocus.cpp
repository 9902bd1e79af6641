/*
 * Moves the camera between framed spots, cut-scenes and the overview by setting targets and
 * shifting the object named center; lateUpdate does the actual motion. CurrentFocus names the
 * framed spot, while PrevFocus and the prev fields hold one level to step back to. Framing a spot
 * takes drags away from the player, and leaveSpot gives them back.
 */
#include "camera/VeskOrbitCam.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/time/Animation.h"
#include "engine/visual/Camera.h"
#include "shell/ImageFade.h"
#include "shell/TutorialController.h"

namespace camera {
namespace {

constexpr float kOverviewPitch = 15;
constexpr float kOverviewMinZoom = 3;
constexpr float kFieldOfView = 40;

/// The room whose cut-scenes step back by themselves.
constexpr int kSelfLeavingRoom = 2;

void hideTutorialTips(const engine::World& world) {
    const auto tutorials = world.find("Tutorials");
    if (!tutorials) return;
    auto& tutorial = tutorials->get<shell::TutorialController>();
    const int box = world.services().preferences.getInt("CurrentBox");
    if (box == 0) {
        tutorial.HideUnfocusTip();
        tutorial.CurrentFocus.clear();
    } else if (box == 1) {
        tutorial.HideInvTip();
    }
}

}  // namespace

void VeskOrbitCam::update() {
    if (input().keyPressed(engine::Key::Back) && !named("BLOCKER").get<engine::BoxCollider>().enabled()) {
        unFocusCamera();
    }
}

void VeskOrbitCam::focusOnSide(engine::SceneObject& spot, float zoom, float rot, float updown) {
    engine::setBoxCollider(spot, false);
    useAngleLimits(false);
    // Must run before aimAt overwrites the targets. Coming from the overview there is no spot to
    // remember, so only the yaw below is kept; coming from a desk framed at zoom 4, yaw 90 and
    // pitch 20, all three are kept along with its name.
    if (!CurrentFocus.empty()) {
        PrevFocus = CurrentFocus;
        prevZoom = itsTargetZoom;
        prevUpDown = itsTargetRotationUpDown;
    }
    prevRot = itsTargetRotationLeftRight;
    aimAt(spot, zoom, rot, updown);
}

void VeskOrbitCam::focusOnCut(engine::SceneObject& spot, float zoom, float rot, float updown,
                              float duration) {
    // Records nothing to return to, unlike focusOnSide, so the PrevFocus from before the cut-scene
    // still decides where a step back leads.
    aimAt(spot, zoom, rot, updown);
    showBars(true);
    callAfter(duration, &VeskOrbitCam::CutSceneTape);
    shell::gui(world()).suspendPlay("CUT_SCENE");
}

void VeskOrbitCam::aimAt(const engine::SceneObject& spot, float zoom, float rot, float updown) {
    named("center").setPosition(spot.position());
    itsTargetZoom = zoom;
    itsTargetRotationLeftRight = rot;
    itsTargetRotationUpDown = updown;
    itsInput.itsEnable = false;
    CurrentFocus = spot.name();
    // The older menu frames its own panels, and has no way back but their buttons.
    if (world().sceneName() != "MainMenu") unFocusBut->setActive(true);
}

void VeskOrbitCam::CutSceneTape() {
    if (gameOver) return;
    showBars(false);

    // A cut-scene can outlast its room, and must not bring a finished room back into play.
    shell::ImageFade& gui = shell::gui(world());
    // resumePlay has to come first: it must run whatever the room, and the room number counts only
    // if play did resume.
    if (gui.resumePlay() && gui.currentRoom == kSelfLeavingRoom) unFocusCamera();
}

void VeskOrbitCam::dropCutScene() {
    cancelCalls();
    // The check keeps the hide animation from playing when no bars are up.
    if (barsShown_) showBars(false);
}

void VeskOrbitCam::showBars(bool shown) {
    barsShown_ = shown;
    CUP->get<engine::Animation>().play(shown ? "cup_show" : "cup_hide");
    CDN->get<engine::Animation>().play(shown ? "cdn_show" : "cdn_hide");
}

void VeskOrbitCam::unFocusCamera() {
    if (const auto parent = find(PrevFocus)) {
        returnToParent(*parent);
    } else {
        returnToOverview();
    }
    // returnToParent goes through focusOnSide, which stores the spot being left as PrevFocus;
    // without this line the next step back would go into that spot again.
    PrevFocus.clear();
}

void VeskOrbitCam::returnToParent(engine::SceneObject& parent) {
    // Looked up first, because focusOnSide changes CurrentFocus to the parent. It also overwrites
    // the prev fields, which does no harm as they are passed by value.
    const auto leaving = find(CurrentFocus);
    focusOnSide(parent, prevZoom, prevRot, prevUpDown);
    if (leaving) engine::setBoxCollider(*leaving, true);
    world().mainCamera().fieldOfView = CurrentFocus == "focus_safe_keypad" ? 20 : kFieldOfView;
}

void VeskOrbitCam::returnToOverview() {
    world().mainCamera().fieldOfView = kFieldOfView;
    itsTargetRotationUpDown = kOverviewPitch;
    itsTargetRotationLeftRight = prevRot;
    useAngleLimits(true);
    leaveSpot(itsZoom.itsStartZoom, centerPosOriginal);
    hideTutorialTips(world());
}

void VeskOrbitCam::unFocusCameraOnCut(float zoom) { leaveSpot(zoom, {0, 1, 0}); }

void VeskOrbitCam::leaveSpot(float zoom, engine::Vec3 pivot) {
    itsTargetZoom = zoom;
    itsInput.itsEnable = true;
    unFocusBut->setActive(false);
    SetMinZoom(kOverviewMinZoom);
    named("center").setPosition(pivot);
    CurrentFocus.clear();
}

void VeskOrbitCam::useAngleLimits(bool on) {
    itsRotation.itsLeftRight.itsUseLimits = on;
    itsRotation.itsUpDown.itsUseLimits = on;
}

void VeskOrbitCam::LevelEnd(bool value) {
    if (!value) return;
    log("Level Ended");
    // Drags are turned off so that they do not add to the angles set below.
    itsInput.itsEnable = false;
    itsTargetRotationUpDown = 5;
    itsTargetRotationLeftRight = 0;
}

}  // namespace camera
