/*
 * Moves the main camera around its pivot once per step. Drags and callers write target angles and
 * a target zoom; lateUpdate then bounds those targets, smooths the pivot's pose into the link,
 * eases angles and zoom, places the camera and turns it to what it looks at. The order matters:
 * the collision test reads the position worked out one step earlier, and the final turn reads the
 * position just set.
 */
#include "camera/VeskOrbitCam.h"

#include <cmath>

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace camera {
namespace {

using engine::Quat;
using engine::Vec3;

Quat yawBy(float degrees) { return engine::rotationAbout(engine::kUp, degrees); }
Quat pitchBy(float degrees) { return engine::rotationAbout(engine::kRight, degrees); }

/// An ease that covers a share of the way each step never arrives. Toward an angle of 0 the rest shrinks
/// for many seconds after the view looks still, each step a new picture to draw; so the last hundred
/// thousandth of a radian, a hundredth of a pixel, is skipped.
constexpr float kUnseenRadians = 1e-5f;

// By default the gap must fall below about 0.00057 degrees: with a target of 30, an angle eased to
// 29.9996 becomes exactly 30, while 29.999 is left to ease on.
float arrive(float eased, float target, float unseen = glm::degrees(kUnseenRadians)) {
    return std::abs(eased - target) < unseen ? target : eased;
}

Quat arrive(Quat eased, Quat target) {
    // Half the angle between them is the length of the difference's axis part, which is exact when small.
    const Quat rest = glm::conjugate(eased) * target;
    return glm::length(Vec3(rest.x, rest.y, rest.z)) < kUnseenRadians / 2 ? target : eased;
}

}  // namespace

const engine::Registration<VeskOrbitCam> kVeskOrbitCam("VeskOrbitCam");

void VeskOrbitCam::describe(engine::Schema<VeskOrbitCam>& schema) {
    using S = VeskOrbitCam;
    schema.field("itsRoot", &S::itsRoot).field("itsZoom", &S::itsZoom).field("itsRotation", &S::itsRotation);
    schema.field("itsEnvironment", &S::itsEnvironment).field("itsInput", &S::itsInput);
    schema.field("itsLookat", &S::itsLookat).field("InputPref", &S::InputPref);
    schema.field("CUP", &S::CUP).field("CDN", &S::CDN);
    schema.field("unFocusBut", &S::unFocusBut);
    schema.ignores({"UIHolder"});  // The panel state hides and shows the HUD.
    schema.field("CurrentFocus", &S::CurrentFocus).field("PrevFocus", &S::PrevFocus);
    schema.watch("ItemDrag", &S::ItemDrag).watch("gameOver", &S::gameOver);
    schema.watch("itsTargetRotationLeftRight", &S::itsTargetRotationLeftRight);
    schema.watch("itsTargetRotationUpDown", &S::itsTargetRotationUpDown)
        .watch("itsTargetZoom", &S::itsTargetZoom);
    schema.method("unFocusCamera", &S::unFocusCamera).method("unFocusCameraOnCut", &S::unFocusCameraOnCut);
    schema.check([](const S& camera, const engine::Node& node) {
        const auto errors = camera.Validate();
        if (!errors.empty()) node.fail(errors.front());
    });
}

VeskOrbitCam& orbitCamera(const engine::World& world) {
    return world.mainCamera().object().get<VeskOrbitCam>();
}

void VeskOrbitCam::start() {
    // Kept before the early return below, because returnToOverview puts the center back here after
    // spots have moved it.
    centerPosOriginal = named("center").position();
    if (!itsRoot.itsRoot) return;
    // Current values must equal their targets before the first lateUpdate, or the camera would
    // glide in from zero. The look position is set below for the same reason.
    ApplyStartValues();
    SetRoot(*itsRoot.itsRoot);
    itsCurrentLookatPosition =
        (itsLookat.itsEnable ? itsLookat.itsLookatTarget : itsRoot.itsRoot)->position();
    lateUpdate();
    LookAtTarget(true);
}

void VeskOrbitCam::ApplyStartValues() {
    itsRotationLeftRight = itsTargetRotationLeftRight = itsRotation.itsLeftRight.itsStartValue;
    itsRotationUpDown = itsTargetRotationUpDown = itsRotation.itsUpDown.itsStartValue;
    itsCurrentZoom = itsTargetZoom = itsCollisionZoom = itsZoom.itsStartZoom;
    itsRotationHorizontal = yawBy(itsRotationLeftRight);
    itsRotationVertical = pitchBy(itsRotationUpDown);
    itsCurrentLinkPosition = itsRoot.itsRoot->position();
    itsCurrentLinkRotation = itsRoot.itsRoot->euler();
    itsLinkRotationQuaternion = itsRoot.itsRoot->rotation();
}

// The position recorded here is the orbit's centre while itsLinkTargetPosition is off. The
// smoothed link position is left alone, so the camera eases over to a new root.
void VeskOrbitCam::SetRoot(engine::SceneObject& root) {
    itsRoot.itsRoot = root;
    itsLinkTargetStartPosition = root.position();
    itsCurrentLinkRotation = root.euler();
}

void VeskOrbitCam::lateUpdate() {
    if (itsInput.itsEnable && InputPref == 1) followDrag();
    if (itsRoot.itsRoot) {
        const float tilt = groundTilt();
        // What allow returns replaces the target, so the part of a long drag that it cuts off does
        // not pile up.
        itsTargetRotationLeftRight = itsRotation.itsLeftRight.allow(itsTargetRotationLeftRight);
        itsTargetRotationUpDown = itsRotation.itsUpDown.allow(itsTargetRotationUpDown);
        itsTargetZoom = itsZoom.allow(itsTargetZoom);

        followPivot();
        const Vec3 backward = itsLinkRotationQuaternion * easeAngles(tilt) * -engine::kForward;
        easeZoom();
        // Uses the target zoom, not the eased one, so the next collision line spans the full
        // distance even while an obstacle holds the camera in. A shortened line could miss the
        // obstacle and let the camera swing out again.
        itsOriginalPosition = itsCurrentLinkPosition + backward * itsTargetZoom;
        object().setPosition(itsCurrentLinkPosition + backward * itsCurrentZoom);
    }
    LookAtTarget(false);
}

void VeskOrbitCam::followDrag() {
    // A drag that began on a panel or a button is not meant for the view behind it.
    if (ItemDrag || world().pointers().pressedOnUi()) return;
    // One finger turns the view; two or more leave the movement at zero, and the pointer axes
    // count only when there is no touch at all.
    const auto touches = input().touches();
    engine::Vec2 movement{0};
    if (touches.size() == 1) {
        movement = touches.front().movement;
        if (itsRotation.itsLeftRight.itsEnable) log("1");
    } else if (touches.empty() && input().pointerHeld()) {
        movement = {input().axis(itsInput.itsXAxisName), input().axis(itsInput.itsYAxisName)};
    }
    if (itsInput.itsInvertYAxis) movement.y = -movement.y;
    if (itsRotation.itsLeftRight.itsEnable)
        itsTargetRotationLeftRight += movement.x * itsInput.itsXAxisSensitivity;
    if (itsRotation.itsUpDown.itsEnable) itsTargetRotationUpDown -= movement.y * itsInput.itsYAxisSensitivity;
}

void VeskOrbitCam::GetGroundVector() {
    const Vec3 pivot = itsRoot.itsRoot->position();
    if (const auto ground = world().physics().castLine(pivot, pivot - 1000.f * engine::kUp)) {
        // The normal is negated, so flat ground gives a vector straight down. With no ground
        // within 1000 units the last vector stays.
        const Vec3 target = engine::normalised(-ground->normal);
        itsCurrentGroundNormal =
            engine::normalised(engine::lerp(itsCurrentGroundNormal, target, frameTime()));
    }
}

float VeskOrbitCam::groundTilt() {
    if (!itsEnvironment.itsFollowGround) return 0;
    GetGroundVector();
    // Flattening the forward vector makes level ground give 0. Facing (0, 0, 1) up a slope with
    // the normal (0, 0.8, -0.6), the stored vector settles at (0, -0.8, 0.6) and the tilt is 90 *
    // 0.6 = 54, which easeAngles takes off the pitch.
    return 90 * glm::dot(object().forward() * Vec3(1, 0, 1), itsCurrentGroundNormal);
}

void VeskOrbitCam::followPivot() {
    const engine::SceneObject& pivot = *itsRoot.itsRoot;
    const Vec3 position = itsRoot.itsLinkTargetPosition ? pivot.position() : itsLinkTargetStartPosition;
    // The speed is turned into a smoothing time, 4 into 0.25 seconds; the velocity field carries
    // the motion from step to step.
    itsCurrentLinkPosition = engine::smoothDamp(itsCurrentLinkPosition, position, itsLinkPositionVelocity,
                                                1 / itsRoot.itsLinkTargetPositionSpeed, frameTime());

    const float rate = itsRoot.itsLinkTargetRotationSpeed;
    const Vec3 angles = itsRoot.itsLinkTargetRotation ? pivot.euler() : Vec3(0);
    for (int i = 0; i < 3; ++i) {
        itsCurrentLinkRotation[i] = engine::smoothDampAngle(
            itsCurrentLinkRotation[i], angles[i], itsLinkRotationVelocity[i], 1 / rate, frameTime());
    }
    const Quat rotation = itsRoot.itsLinkTargetRotation ? pivot.rotation() : engine::kNoRotation;
    itsLinkRotationQuaternion =
        arrive(engine::slerp(itsLinkRotationQuaternion, rotation, frameTime() * rate), rotation);
}

Quat VeskOrbitCam::easeAngles(float tilt) {
    const float yawRate = itsInput.itsXAxisSensitivity * frameTime();
    const float pitchRate = itsInput.itsYAxisSensitivity * frameTime();
    // The tilt is taken off a local copy, so the target stays what the caller asked for.
    const float pitch = itsTargetRotationUpDown - tilt;
    // At a sensitivity of 2 and a step of 0.02 seconds, the share is 2 * 0.02 * 5 = 0.2 of the
    // remaining angle. Both float angles are eased even when quaternions are used, because the
    // getters and SaveSettings report them.
    itsRotationLeftRight = arrive(engine::lerp(itsRotationLeftRight, itsTargetRotationLeftRight, yawRate * 5),
                                  itsTargetRotationLeftRight);
    itsRotationUpDown = arrive(engine::lerp(itsRotationUpDown, pitch, pitchRate * 5), pitch);
    if (!itsRotation.itsUseQuaternions) return yawBy(itsRotationLeftRight) * pitchBy(itsRotationUpDown);

    const Quat yaw = yawBy(itsTargetRotationLeftRight);
    const Quat tip = pitchBy(pitch);
    itsRotationHorizontal = arrive(
        engine::slerp(itsRotationHorizontal, yaw, itsRoot.itsLinkTargetRotationSpeed * frameTime()), yaw);
    itsRotationVertical = arrive(engine::slerp(itsRotationVertical, tip, pitchRate * 10), tip);
    return itsRotationHorizontal * itsRotationVertical;
}

void VeskOrbitCam::easeZoom() {
    // Starts from the full target in each step, so the camera moves out again once the obstacle is
    // gone.
    itsCollisionZoom = itsTargetZoom;
    if (itsEnvironment.itsTestCollisions) {
        const Vec3 pivot = itsRoot.itsRoot->position();
        if (const auto hit =
                world().physics().castLine(pivot, itsOriginalPosition, itsEnvironment.itsCollisionLayer)) {
            log("collision");
            // The hit point is first pushed 2 units back along the view. With the camera facing
            // the pivot, a hit 5 units out counts as 7: at a target zoom of 10 it is in the way
            // and the zoom becomes 5 - 1 = 4; at 6 it is ignored.
            const bool inTheWay = glm::distance(pivot, hit->point - 2.f * object().forward()) < itsTargetZoom;
            if (inTheWay) itsCollisionZoom = glm::distance(pivot, hit->point) - 1;
        }
    }
    // Pulling in for an obstacle runs at a fixed rate of 20, or 0.4 of the gap in a 0.02 second
    // step, whatever the zoom speed.
    const float rate = itsTargetZoom > itsCollisionZoom ? 20 : itsZoom.itsZoomSpeed * 10;
    // A distance moves the picture's edges by its share of the zoom.
    itsCurrentZoom = arrive(engine::lerp(itsCurrentZoom, itsCollisionZoom, rate * frameTime()),
                            itsCollisionZoom, kUnseenRadians * itsCollisionZoom);
}

void VeskOrbitCam::LookAtTarget(bool theInit) {
    const bool ownTarget = itsLookat.itsEnable;
    if (!ownTarget && !itsRoot.itsRoot) return;
    const Vec3 target = (ownTarget ? itsLookat.itsLookatTarget : itsRoot.itsRoot)->position();
    const bool atOnce = ownTarget && (theInit || itsLookat.itsHardLinkToTarget);
    const float rate = ownTarget ? itsLookat.itsLookatSpeed : itsRoot.itsLinkTargetPositionSpeed;

    itsCurrentLookatPosition = atOnce ? target
                                      : engine::smoothDamp(itsCurrentLookatPosition, target,
                                                           itsLinkLookatVelocity, 1 / rate, frameTime());
    const Vec3 up = (atOnce ? itsLookat.itsUpVectorSource : itsRoot.itsRoot)->up();
    object().setRotation(engine::lookRotation(itsCurrentLookatPosition - object().position(), up));
}

}  // namespace camera
