/*
 * Wraps the public fields of OrbitSettings in plain setters and getters that share no state beyond
 * those fields. Setters store what they are given without clamping or checking it, so they can be
 * called in any order. Limits are applied later, when allow() of a settings group is asked for a
 * value, and contradictions show up when Validate() is called. Several names differ from the field
 * they reach, so check the field before relying on the name.
 */
#pragma once

#include "camera/OrbitSettings.h"

namespace camera {

/// The orbit camera's settings with a setter and a getter for each.
class OrbitAccessors : public OrbitSettings {
public:
    using Object = engine::Ref<engine::SceneObject>;

    // The pivot.
    void SetLinkTargetPosition(bool value) { itsRoot.itsLinkTargetPosition = value; }
    bool GetLinkTargetPosition() const { return itsRoot.itsLinkTargetPosition; }
    // Validate() reports a speed that is not above 0, here and for rotation, zoom and look-at.
    void SetLinkTargetPositionSpeed(float value) { itsRoot.itsLinkTargetPositionSpeed = value; }
    float GetLinkTargetPositionSpeed() const { return itsRoot.itsLinkTargetPositionSpeed; }
    void SetLinkTargetRotation(bool value) { itsRoot.itsLinkTargetRotation = value; }
    bool GetLinkTargetRotation() const { return itsRoot.itsLinkTargetRotation; }
    void SetLinkTargetRotationSpeed(float value) { itsRoot.itsLinkTargetRotationSpeed = value; }
    float GetLinkTargetRotationSpeed() const { return itsRoot.itsLinkTargetRotationSpeed; }
    // The pivot has a getter but no setter here; it can be assigned through the public
    // itsRoot.itsRoot.
    Object GetTarget() const { return itsRoot.itsRoot; }

    // Zoom.
    void EnableZoom(bool value) { itsZoom.itsEnable = value; }
    bool GetZoom() const { return itsZoom.itsEnable; }
    // Here true does lift the limits, unlike the rotation limit switches below, where true applies
    // them.
    void DisableZoomLimits(bool value) { itsZoom.itsDisableZoomLimits = value; }
    bool GetDisableZoomLimits() const { return itsZoom.itsDisableZoomLimits; }
    // This is also the zoom that allow() returns for every request while zoom is disabled, even if
    // it lies outside the minimum and maximum.
    void SetStartZoom(float value) { itsZoom.itsStartZoom = value; }
    float GetStartZoom() const { return itsZoom.itsStartZoom; }
    // If the minimum is set above the maximum, the minimum wins: 120 against 100 makes allow()
    // return 120 for any request.
    void SetMinZoom(float value) { itsZoom.itsMinZoom = value; }
    float GetMinZoom() const { return itsZoom.itsMinZoom; }
    void SetMaxZoom(float value) { itsZoom.itsMaxZoom = value; }
    float GetMaxZoom() const { return itsZoom.itsMaxZoom; }
    void SetZoomSpeed(float value) { itsZoom.itsZoomSpeed = value; }
    float GetZoomSpeed() const { return itsZoom.itsZoomSpeed; }

    // Angles. Despite their names, the `Disable` switches store their value as it is: true means on.
    void SetUseQuaternions(bool value) { itsRotation.itsUseQuaternions = value; }
    bool GetUseQuaternions() const { return itsRotation.itsUseQuaternions; }
    void DisableRotationLeftRight(bool value) { itsRotation.itsLeftRight.itsEnable = value; }
    // Returns true while left-right rotation is enabled. When it is false, allow() holds the yaw
    // at its start value.
    bool GetDisableRotationLeftRight() const { return itsRotation.itsLeftRight.itsEnable; }
    void DisableRotationLeftRightLimits(bool value) { itsRotation.itsLeftRight.itsUseLimits = value; }
    bool GetDisableRotationLeftRightLimits() const { return itsRotation.itsLeftRight.itsUseLimits; }
    // The limits are offsets from this value, so changing it moves the whole range: from 0 to 30
    // with both limits at 45, the range goes from -45..45 to -15..75.
    void SetStartRotationLeftRight(float value) { itsRotation.itsLeftRight.itsStartValue = value; }
    float GetStartRotationLeftRight() const { return itsRotation.itsLeftRight.itsStartValue; }
    // Stores the left limit, which allow() adds to the start value. It therefore bounds the upper
    // end of the yaw: start 10 and a value of 20 stop it at 30.
    void SetMinRotationLeftRight(float value) { itsRotation.itsLeftRight.itsLeftLimit = value; }
    float GetMinRotationLeftRight() const { return itsRotation.itsLeftRight.itsLeftLimit; }
    // Stores the right limit, which is subtracted: start 10 and a value of 60 let the yaw fall to
    // -50. Like the left one it is a distance, and Validate() reports it when negative.
    void SetMaxRotationLeftRight(float value) { itsRotation.itsLeftRight.itsRightLimit = value; }
    float GetMaxRotationLeftRight() const { return itsRotation.itsLeftRight.itsRightLimit; }
    void DisableRotationUpDown(bool value) { itsRotation.itsUpDown.itsEnable = value; }
    bool GetDisableRotationUpDown() const { return itsRotation.itsUpDown.itsEnable; }
    void DisableRotationUpDownLimits(bool value) { itsRotation.itsUpDown.itsUseLimits = value; }
    bool GetDisableRotationUpDownLimits() const { return itsRotation.itsUpDown.itsUseLimits; }
    void SetStartRotationUpDown(float value) { itsRotation.itsUpDown.itsStartValue = value; }
    float GetStartRotationUpDown() const { return itsRotation.itsUpDown.itsStartValue; }
    // For the pitch the names and directions agree: this distance is subtracted from the start
    // value and the maximum is added. Start 20 with 30 for both gives -10 to 50.
    void SetMinRotationUpDown(float value) { itsRotation.itsUpDown.itsDownLimit = value; }
    float GetMinRotationUpDown() const { return itsRotation.itsUpDown.itsDownLimit; }
    void SetMaxRotationUpDown(float value) { itsRotation.itsUpDown.itsUpLimit = value; }
    float GetMaxRotationUpDown() const { return itsRotation.itsUpDown.itsUpLimit; }

    // Ground and obstacles. The `Gyroscope` pair is the switch for following the ground.
    void EnableGyroscope(bool value) { itsEnvironment.itsFollowGround = value; }
    // Reports itsFollowGround; no gyroscope setting is involved.
    bool GetEnableGyroscope() const { return itsEnvironment.itsFollowGround; }
    void TestCollisions(bool value) { itsEnvironment.itsTestCollisions = value; }
    bool GetTestCollisions() const { return itsEnvironment.itsTestCollisions; }
    // Replaces the whole mask, so layers to be kept have to be included in the new value.
    void SetCollisionLayer(engine::LayerMask value) { itsEnvironment.itsCollisionLayer = value; }
    engine::LayerMask GetCollisionLayer() const { return itsEnvironment.itsCollisionLayer; }

    // Drag input.
    void EnableInput(bool value) { itsInput.itsEnable = value; }
    bool GetEnableInput() const { return itsInput.itsEnable; }
    // Writes the same field as EnableInput(), so the two are one switch and the later call wins.
    void ReactToInput(bool value) { itsInput.itsEnable = value; }
    bool GetReactToInput() const { return itsInput.itsEnable; }
    void InvertYAxis(bool value) { itsInput.itsInvertYAxis = value; }
    bool GetInvertYAxis() const { return itsInput.itsInvertYAxis; }
    void SetXAxisName(const std::string& value) { itsInput.itsXAxisName = value; }
    // The name getters return a reference into the settings: it shows later changes and must not
    // outlive this object.
    const std::string& GetXAxisName() const { return itsInput.itsXAxisName; }
    // Unlike the speeds, a sensitivity of 0 passes Validate(); a negative one is reported.
    void SetXAxisSensitivity(float value) { itsInput.itsXAxisSensitivity = value; }
    float GetXAxisSensitivity() const { return itsInput.itsXAxisSensitivity; }
    void SetYAxisName(const std::string& value) { itsInput.itsYAxisName = value; }
    const std::string& GetYAxisName() const { return itsInput.itsYAxisName; }
    void SetYAxisSensitivity(float value) { itsInput.itsYAxisSensitivity = value; }
    float GetYAxisSensitivity() const { return itsInput.itsYAxisSensitivity; }
    void SetZoomAxisName(const std::string& value) { itsInput.itsZoomAxisName = value; }
    const std::string& GetZoomAxisName() const { return itsInput.itsZoomAxisName; }
    void SetZoomAxisSensitivity(float value) { itsInput.itsZoomAxisSensitivity = value; }
    float GetZoomAxisSensitivity() const { return itsInput.itsZoomAxisSensitivity; }

    // Looking at a target.
    void EnableLookat(bool value) { itsLookat.itsEnable = value; }
    bool GetLookatEnabled() const { return itsLookat.itsEnable; }
    void SetLookatTarget(const Object& value) { itsLookat.itsLookatTarget = value; }
    Object GetLookatTarget() const { return itsLookat.itsLookatTarget; }
    void SetUpVectorSource(const Object& value) { itsLookat.itsUpVectorSource = value; }
    Object GetUpVectorSource() const { return itsLookat.itsUpVectorSource; }
    void SetLookatSpeed(float value) { itsLookat.itsLookatSpeed = value; }
    float GetLookatSpeed() const { return itsLookat.itsLookatSpeed; }
    void SetHardLinkToTarget(bool value) { itsLookat.itsHardLinkToTarget = value; }
    bool GetHardLinkToTarget() const { return itsLookat.itsHardLinkToTarget; }
};

}  // namespace camera
