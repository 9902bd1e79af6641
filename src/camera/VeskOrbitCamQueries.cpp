/*
 * Sets and reads the orbit's targets without moving the camera; the easing in lateUpdate carries
 * it there. The queries compare live values with the place the targets lead to. A snapshot holds
 * settings, current values and targets, but loading one leaves the current angles and zoom to ease
 * over.
 */
#include "camera/VeskOrbitCam.h"

namespace camera {

void VeskOrbitCam::ResetToStart() {
    ResetRotationToStart();
    itsTargetZoom = itsZoom.itsStartZoom;
}

void VeskOrbitCam::ResetRotationToStart() {
    itsTargetRotationLeftRight = itsRotation.itsLeftRight.itsStartValue;
    itsTargetRotationUpDown = itsRotation.itsUpDown.itsStartValue;
}

void VeskOrbitCam::SetToTransformTarget(const engine::SceneObject& object) {
    // The maximum zoom moves as well, so that the next step does not cut the new target down to
    // the old limit.
    itsTargetZoom = itsZoom.itsMaxZoom = glm::distance(itsRoot.itsRoot->position(), object.position());
}

engine::Vec3 VeskOrbitCam::CalculateTargetPosition() const {
    const Object& pivot = itsRoot.itsRoot;
    if (!pivot) return engine::Vec3(0);
    const engine::Vec3 centre =
        itsRoot.itsLinkTargetPosition ? pivot->position() : itsLinkTargetStartPosition;
    const engine::Quat link = itsRoot.itsLinkTargetRotation ? pivot->rotation() : engine::kNoRotation;
    const engine::Quat orbit = engine::fromEuler({itsTargetRotationUpDown, itsTargetRotationLeftRight, 0});
    // The collision zoom allows for an obstacle. With no rotation, a centre of (0, 1, 0) and a
    // zoom of 10, the result is (0, 1, -10).
    return centre + link * orbit * engine::Vec3(0, 0, -itsCollisionZoom);
}

bool VeskOrbitCam::GetTargetRotationsReached(float minRotation) const {
    const bool linked = itsRoot.itsLinkTargetRotation && itsRoot.itsRoot;
    const float gap =
        glm::distance(itsCurrentLinkRotation, linked ? itsRoot.itsRoot->euler() : engine::Vec3(0));
    // Euler angles wrap: 359.5 against 0 is a gap of 359.5, which counts as reached when
    // minRotation is 1.
    return gap <= minRotation || gap >= 360 - minRotation;
}

bool VeskOrbitCam::GetDestinationReached(float minDistance, float minRotation) const {
    return glm::distance(object().position(), CalculateTargetPosition()) < minDistance &&
           GetTargetRotationsReached(minRotation);
}

VeskOrbitCamData VeskOrbitCam::SaveSettings() const {
    // The order must match the fields of VeskOrbitCamData; two swapped floats would still compile.
    return {*this,
            itsCurrentLookatPosition,
            itsRotationLeftRight,
            itsTargetRotationLeftRight,
            itsRotationUpDown,
            itsTargetRotationUpDown,
            itsCurrentZoom,
            itsTargetZoom};
}

void VeskOrbitCam::LoadSettings(const VeskOrbitCamData& theData) {
    SetRoot(*theData.itsRoot.itsRoot);
    static_cast<OrbitSettings&>(*this) = theData;
    // The setter also resets the collision zoom, so CalculateTargetPosition uses the loaded zoom
    // even before the next step.
    SetTargetZoom(theData.itsTargetZoom);
    itsTargetRotationLeftRight = theData.itsTargetRotationLeftRight;
    itsTargetRotationUpDown = theData.itsTargetRotationUpDown;
}

}  // namespace camera
