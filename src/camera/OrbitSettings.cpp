#include "camera/OrbitSettings.h"

#include <algorithm>

#include "engine/data/Schema.h"

namespace camera {
namespace {

/// The lower bound wins when the two cross.
float within(float value, float low, float high) { return std::max(std::min(value, high), low); }

}  // namespace

float camera_zoom_settings::allow(float zoom) const {
    if (!itsEnable) return itsStartZoom;
    return itsDisableZoomLimits ? zoom : within(zoom, itsMinZoom, itsMaxZoom);
}

float left_right_settings::allow(float yaw) const {
    if (!itsEnable) return itsStartValue;
    return itsUseLimits ? within(yaw, itsStartValue - itsRightLimit, itsStartValue + itsLeftLimit) : yaw;
}

float up_down_settings::allow(float pitch) const {
    if (!itsEnable) return itsStartValue;
    return itsUseLimits ? within(pitch, itsStartValue - itsDownLimit, itsStartValue + itsUpLimit) : pitch;
}

void camera_root_settings::describe(engine::Schema<camera_root_settings>& schema) {
    using S = camera_root_settings;
    schema.field("itsRoot", &S::itsRoot)
        .field("itsLinkTargetPosition", &S::itsLinkTargetPosition)
        .field("itsLinkTargetPositionSpeed", &S::itsLinkTargetPositionSpeed)
        .field("itsLinkTargetRotation", &S::itsLinkTargetRotation)
        .field("itsLinkTargetRotationSpeed", &S::itsLinkTargetRotationSpeed);
}

void camera_zoom_settings::describe(engine::Schema<camera_zoom_settings>& schema) {
    using S = camera_zoom_settings;
    schema.field("itsEnable", &S::itsEnable).field("itsDisableZoomLimits", &S::itsDisableZoomLimits);
    schema.field("itsStartZoom", &S::itsStartZoom).field("itsZoomSpeed", &S::itsZoomSpeed);
    schema.field("itsMinZoom", &S::itsMinZoom).field("itsMaxZoom", &S::itsMaxZoom);
}

void left_right_settings::describe(engine::Schema<left_right_settings>& schema) {
    using S = left_right_settings;
    schema.field("itsEnable", &S::itsEnable).field("itsStartValue", &S::itsStartValue);
    schema.field("itsUseLimits", &S::itsUseLimits);
    schema.field("itsLeftLimit", &S::itsLeftLimit).field("itsRightLimit", &S::itsRightLimit);
}

void up_down_settings::describe(engine::Schema<up_down_settings>& schema) {
    using S = up_down_settings;
    schema.field("itsEnable", &S::itsEnable).field("itsStartValue", &S::itsStartValue);
    schema.field("itsUseLimits", &S::itsUseLimits);
    schema.field("itsUpLimit", &S::itsUpLimit).field("itsDownLimit", &S::itsDownLimit);
}

void camera_rotation_settings::describe(engine::Schema<camera_rotation_settings>& schema) {
    using S = camera_rotation_settings;
    schema.field("itsLeftRight", &S::itsLeftRight).field("itsUpDown", &S::itsUpDown);
    schema.field("itsUseQuaternions", &S::itsUseQuaternions);
}

void camera_terrain_settings::describe(engine::Schema<camera_terrain_settings>& schema) {
    using S = camera_terrain_settings;
    schema.field("itsFollowGround", &S::itsFollowGround).field("itsTestCollisions", &S::itsTestCollisions);
    schema.custom("itsCollisionLayer", [](S& self, const engine::Node& layers, engine::Reading&) {
        self.itsCollisionLayer = engine::toLayerMask(layers);
    });
}

void camera_control_settings::describe(engine::Schema<camera_control_settings>& schema) {
    using S = camera_control_settings;
    schema.field("itsEnable", &S::itsEnable).field("itsInvertYAxis", &S::itsInvertYAxis);
    schema.field("itsXAxisName", &S::itsXAxisName).field("itsXAxisSensitivity", &S::itsXAxisSensitivity);
    schema.field("itsYAxisName", &S::itsYAxisName).field("itsYAxisSensitivity", &S::itsYAxisSensitivity);
    schema.field("itsZoomAxisName", &S::itsZoomAxisName);
    schema.field("itsZoomAxisSensitivity", &S::itsZoomAxisSensitivity);
}

void camera_lookat_settings::describe(engine::Schema<camera_lookat_settings>& schema) {
    using S = camera_lookat_settings;
    schema.field("itsEnable", &S::itsEnable).field("itsLookatTarget", &S::itsLookatTarget);
    schema.field("itsUpVectorSource", &S::itsUpVectorSource).field("itsLookatSpeed", &S::itsLookatSpeed);
    schema.field("itsHardLinkToTarget", &S::itsHardLinkToTarget);
}

}  // namespace camera
