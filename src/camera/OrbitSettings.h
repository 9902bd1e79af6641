#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

// The groups of settings of the orbit camera. Speeds are rates per second.
namespace camera {

/// The pivot, and how the camera follows it.
struct camera_root_settings {
    engine::Ref<engine::SceneObject> itsRoot;
    bool itsLinkTargetPosition = true;
    float itsLinkTargetPositionSpeed = 2;
    bool itsLinkTargetRotation = true;
    /// Also the rate of the yaw, when the camera turns by quaternions.
    float itsLinkTargetRotationSpeed = 2;

    static void describe(engine::Schema<camera_root_settings>& schema);
};

/// The distance from the pivot.
struct camera_zoom_settings {
    bool itsEnable = true;
    bool itsDisableZoomLimits = false;
    float itsStartZoom = 50;
    float itsMinZoom = 30;
    float itsMaxZoom = 100;
    float itsZoomSpeed = 2;

    /// The nearest zoom that these settings allow.
    float allow(float zoom) const;
    static void describe(engine::Schema<camera_zoom_settings>& schema);
};

/// The yaw. Its limits are measured from the start value.
struct left_right_settings {
    bool itsEnable = true;
    float itsStartValue = 0;
    bool itsUseLimits = true;
    float itsLeftLimit = 45;
    float itsRightLimit = 45;

    float allow(float yaw) const;
    static void describe(engine::Schema<left_right_settings>& schema);
};

/// The pitch. Its limits are measured from the start value.
struct up_down_settings {
    bool itsEnable = true;
    float itsStartValue = 0;
    bool itsUseLimits = true;
    float itsUpLimit = 30;
    float itsDownLimit = 30;

    float allow(float pitch) const;
    static void describe(engine::Schema<up_down_settings>& schema);
};

struct camera_rotation_settings {
    left_right_settings itsLeftRight;
    up_down_settings itsUpDown;
    bool itsUseQuaternions = false;

    static void describe(engine::Schema<camera_rotation_settings>& schema);
};

struct camera_terrain_settings {
    /// Tilts the pitch with the slope under the pivot.
    bool itsFollowGround = false;
    /// Pulls the camera in front of obstacles.
    bool itsTestCollisions = false;
    engine::LayerMask itsCollisionLayer = 0;

    static void describe(engine::Schema<camera_terrain_settings>& schema);
};

/// Drag input. A sensitivity is degrees per unit of movement, and also that angle's easing rate.
struct camera_control_settings {
    bool itsEnable = false;
    bool itsInvertYAxis = false;
    std::string itsXAxisName = "Mouse X";
    float itsXAxisSensitivity = 2;
    std::string itsYAxisName = "Mouse Y";
    float itsYAxisSensitivity = 2;
    std::string itsZoomAxisName = "Mouse ScrollWheel";
    float itsZoomAxisSensitivity = 2;

    static void describe(engine::Schema<camera_control_settings>& schema);
};

/// Facing something other than the pivot.
struct camera_lookat_settings {
    bool itsEnable = false;
    engine::Ref<engine::SceneObject> itsLookatTarget;
    engine::Ref<engine::SceneObject> itsUpVectorSource;
    float itsLookatSpeed = 2;
    bool itsHardLinkToTarget = false;

    static void describe(engine::Schema<camera_lookat_settings>& schema);
};

/// All six groups.
struct OrbitSettings {
    camera_root_settings itsRoot;
    camera_zoom_settings itsZoom;
    camera_rotation_settings itsRotation;
    camera_terrain_settings itsEnvironment;
    camera_control_settings itsInput;
    camera_lookat_settings itsLookat;

    /// What is misconfigured, in a fixed order.
    std::vector<std::string_view> Validate() const;
};

}  // namespace camera
