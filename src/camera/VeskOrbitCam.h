#pragma once

#include <string>

#include "camera/OrbitAccessors.h"
#include "camera/VeskOrbitCamData.h"

namespace camera {

/// Keeps the main camera on an orbit around a pivot. Nobody moves it directly: callers and the
/// player's drags set targets, and the camera eases toward them late in each step.
class VeskOrbitCam : public engine::Component, public OrbitAccessors {
public:
    /// Drags turn the view only while this is 1 and no inventory icon is being dragged.
    int InputPref = 1;
    bool ItemDrag = false;

    /// The spot that is framed; empty in the overview.
    std::string CurrentFocus;
    /// The spot that the next step back returns to; clear it to go straight to the overview.
    std::string PrevFocus;
    /// Once set, a cut-scene never ends.
    bool gameOver = false;

    /// Forgets a cut-scene that is still running, so that it does not reach into the next level.
    void dropCutScene();
    /// Frames a spot until the player steps back.
    void focusOnSide(engine::SceneObject& spot, float zoom, float rot, float updown);
    /// Frames a spot between letterbox bars, with the room frozen for `duration` seconds.
    void focusOnCut(engine::SceneObject& spot, float zoom, float rot, float updown, float duration);
    /// One level back: to the parent spot, or else to the overview.
    void unFocusCamera();
    /// To the overview, with the angles left as they are.
    void unFocusCameraOnCut(float zoom);
    /// The closing swing of a finished room.
    void LevelEnd(bool value);

    void ApplyStartValues();
    void SetRoot(engine::SceneObject& root);

    // Resets, queries and snapshots, in VeskOrbitCamQueries.cpp. They change targets only.
    void ResetToStart();
    void ResetRotationToStart();
    /// Zooms to that object's distance from the pivot.
    void SetToTransformTarget(const engine::SceneObject& object);
    /// Where the camera will come to rest.
    engine::Vec3 CalculateTargetPosition() const;
    bool GetTargetRotationsReached(float minRotation) const;
    bool GetDestinationReached(float minDistance, float minRotation) const;
    VeskOrbitCamData SaveSettings() const;
    void LoadSettings(const VeskOrbitCamData& theData);

    // The state of the motion.
    void SetTargetRotationLeftRight(float value) { itsTargetRotationLeftRight = value; }
    float GetTargetRotationLeftRight() const { return itsTargetRotationLeftRight; }
    void SetRotationLeftRight(float value) { itsRotationLeftRight = value; }
    float GetRotationLeftRight() const { return itsRotationLeftRight; }
    void SetTargetRotationUpDown(float value) { itsTargetRotationUpDown = value; }
    float GetTargetRotationUpDown() const { return itsTargetRotationUpDown; }
    void SetRotationUpDown(float value) { itsRotationUpDown = value; }
    float GetRotationUpDown() const { return itsRotationUpDown; }
    void SetTargetZoom(float value) { itsTargetZoom = itsCollisionZoom = value; }
    float GetTargetZoom() const { return itsTargetZoom; }
    void SetCurrentZoom(float value) { itsCurrentZoom = value; }
    float GetCurrentZoom() const { return itsCurrentZoom; }
    void SetCurrentLookAtPosition(engine::Vec3 value) { itsCurrentLookatPosition = value; }
    engine::Vec3 GetCurrentLookAtPosition() const { return itsCurrentLookatPosition; }
    void SetTransformTarget(const Object& value) { itsTransformTarget = value; }
    Object GetTransformTarget() const { return itsTransformTarget; }

    static void describe(engine::Schema<VeskOrbitCam>& schema);

private:
    void start() override;
    void update() override;
    void lateUpdate() override;

    // The orbit, in VeskOrbitCam.cpp.
    void followDrag();
    void GetGroundVector();
    float groundTilt();
    void followPivot();
    engine::Quat easeAngles(float tilt);
    void easeZoom();
    void LookAtTarget(bool theInit);

    // Focus and cut-scenes, in VeskOrbitCamFocus.cpp.
    void aimAt(const engine::SceneObject& spot, float zoom, float rot, float updown);
    void returnToParent(engine::SceneObject& parent);
    void returnToOverview();
    void leaveSpot(float zoom, engine::Vec3 pivot);
    void useAngleLimits(bool on);
    void CutSceneTape();
    void showBars(bool shown);

    bool barsShown_ = false;
    engine::Ref<engine::SceneObject> CUP;
    engine::Ref<engine::SceneObject> CDN;
    engine::Ref<engine::SceneObject> unFocusBut;

    float prevZoom = 0;
    float prevUpDown = 0;
    float prevRot = 0;
    engine::Vec3 centerPosOriginal{0};

    float itsRotationLeftRight = 0;
    float itsTargetRotationLeftRight = 0;
    float itsRotationUpDown = 0;
    float itsTargetRotationUpDown = 0;
    engine::Quat itsRotationHorizontal = engine::kNoRotation;
    engine::Quat itsRotationVertical = engine::kNoRotation;

    float itsCurrentZoom = 0;
    float itsTargetZoom = 0;
    /// The target, or less while an obstacle pulls the camera in.
    float itsCollisionZoom = 0;
    /// Where the camera would be with nothing in its way.
    engine::Vec3 itsOriginalPosition{0};

    // The link is the pivot's pose, smoothed.
    engine::Vec3 itsCurrentLinkPosition{0};
    engine::Vec3 itsLinkPositionVelocity{0};
    engine::Vec3 itsCurrentLinkRotation{0};
    engine::Vec3 itsLinkRotationVelocity{0};
    engine::Quat itsLinkRotationQuaternion = engine::kNoRotation;
    engine::Vec3 itsLinkTargetStartPosition{0};

    engine::Vec3 itsCurrentGroundNormal{0};
    engine::Vec3 itsCurrentLookatPosition{0};
    engine::Vec3 itsLinkLookatVelocity{0};
    Object itsTransformTarget;
};

/// The orbit component of the main camera.
VeskOrbitCam& orbitCamera(const engine::World& world);

}  // namespace camera
