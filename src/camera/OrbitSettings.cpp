/*
 * Holds the rules of the orbit camera's settings: which zoom, yaw and pitch they allow, which
 * combinations are misconfigured, and how each group is described to the engine's schema. The
 * allow() methods share one clamp and change nothing, so they can be asked at any time. Validate()
 * works apart from them: it reports contradictions but neither corrects nor blocks them, and
 * allow() still answers when the limits cross.
 */
#include "camera/OrbitSettings.h"

#include <algorithm>

#include "engine/data/Schema.h"

namespace camera {
namespace {

/// The lower bound wins when the two cross.
float within(float value, float low, float high) { return std::max(std::min(value, high), low); }

}  // namespace

// With the default range of 30 to 100, a request for 120 gives 100 and one for 10 gives 30. A
// disabled zoom ignores the request and returns the start value unclamped.
float camera_zoom_settings::allow(float zoom) const {
    if (!itsEnable) return itsStartZoom;
    return itsDisableZoomLimits ? zoom : within(zoom, itsMinZoom, itsMaxZoom);
}

// The right limit extends the range downwards and the left limit upwards: start 10, right 60 and
// left 20 allow -50 to 30, so 40 becomes 30.
float left_right_settings::allow(float yaw) const {
    if (!itsEnable) return itsStartValue;
    // Angles are compared as plain numbers without wrapping: with start 0 and limits of 45, a yaw
    // of 350 becomes 45, not -10.
    return itsUseLimits ? within(yaw, itsStartValue - itsRightLimit, itsStartValue + itsLeftLimit) : yaw;
}

// Down is subtracted and up is added: start 20 with 30 each way allows -10 to 50. Limits switched
// off let any pitch through, whereas a disabled axis stays at the start value.
float up_down_settings::allow(float pitch) const {
    if (!itsEnable) return itsStartValue;
    return itsUseLimits ? within(pitch, itsStartValue - itsDownLimit, itsStartValue + itsUpLimit) : pitch;
}

// Checks every rule rather than stopping at the first, so one mistake can give several messages.
// Default settings without a pivot give three, because both link switches start as true.
std::vector<std::string_view> OrbitSettings::Validate() const {
    const bool noPivot = !itsRoot.itsRoot;
    const camera_zoom_settings& zoom = itsZoom;
    const up_down_settings& pitch = itsRotation.itsUpDown;
    const left_right_settings& yaw = itsRotation.itsLeftRight;
    // The first member is true when the rule is broken, and the table order is the order of the
    // messages. Speeds are tested as !(x > 0) rather than x <= 0, which also catches NaN. A
    // minimum zoom above the maximum breaks both crossing rules and at least one rule about the
    // start zoom.
    const std::pair<bool, std::string_view> rules[] = {
        {noPivot, "itsRoot should not be empty"},
        {!(itsRoot.itsLinkTargetPositionSpeed > 0),
         "itsLinkedTargetPositionSpeed has invalid value, has to be > 0"},
        {!(itsRoot.itsLinkTargetRotationSpeed > 0),
         "itsLinkedTargetRotationSpeed has invalid value, has to be > 0"},
        {itsRoot.itsLinkTargetPosition && noPivot,
         "itsLinkedTargetPosition is enabled but no root target is assigned"},
        {itsRoot.itsLinkTargetRotation && noPivot,
         "itsLinkedTargetRotation is enabled but no root target is assigned"},
        {!(itsLookat.itsLookatSpeed > 0), "itsLookatSpeed has invalid value, has to be > 0"},
        {itsLookat.itsEnable && !itsLookat.itsLookatTarget,
         "itsLookat is Enabled but Lookat target has not been assigned"},
        {itsLookat.itsEnable && !itsLookat.itsUpVectorSource,
         "itsLookat is Enabled but up vector source has not been assigned"},
        {!(zoom.itsZoomSpeed > 0), "itsZoomSpeed has invalid value, has to be > 0"},
        {zoom.itsMinZoom > zoom.itsStartZoom, "itsStartZoom should not be smaller than itsMinZoom"},
        {zoom.itsMaxZoom < zoom.itsStartZoom, "itsStartZoom should not be bigger than itsMaxZoom"},
        {zoom.itsMinZoom > zoom.itsMaxZoom, "itsMinZoom should not be bigger than itsMaxZoom"},
        {zoom.itsMaxZoom < zoom.itsMinZoom, "itsMaxZoom should not be smaller than itsMinZoom"},
        {zoom.itsMinZoom < 0, "itsMinZoom should not be smaller than 0"},
        {pitch.itsDownLimit < 0, "itsRotation itsUpDown itsDownLimit should not be smaller than 0"},
        {pitch.itsUpLimit < 0, "itsRotation itsUpDown itsUpLimit should not be smaller than 0"},
        {yaw.itsLeftLimit < 0, "itsRotation itsLeftRight itsLeftLimit should not be smaller than 0"},
        {yaw.itsRightLimit < 0, "itsRotation itsLeftRight itsRightLimit should not be smaller than 0"},
        {itsInput.itsXAxisSensitivity < 0, "itsInput itsXAxisSensitivity should not be smaller than 0"},
        {itsInput.itsYAxisSensitivity < 0, "itsInput itsYAxisSensitivity should not be smaller than 0"},
        {itsInput.itsZoomAxisSensitivity < 0, "itsInput itsZoomAxisSensitivity should not be smaller than 0"},
    };
    std::vector<std::string_view> errors;
    for (const auto& [broken, text] : rules) {
        if (broken) errors.push_back(text);
    }
    // The views point at string literals, so they stay valid after the table and the settings are
    // gone. An empty result means no rule was broken.
    return errors;
}

void camera_root_settings::describe(engine::Schema<camera_root_settings>& schema) {
    using S = camera_root_settings;
    // The pivot is declared as an ordinary field, not a required one; Validate() is what reports
    // its absence.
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
    // The start value belongs with the limits: they are distances from it, so changing it alone
    // shifts the allowed range.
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
    // Both axes are nested groups with descriptions of their own, so a new axis setting belongs in
    // those, not here.
    schema.field("itsLeftRight", &S::itsLeftRight).field("itsUpDown", &S::itsUpDown);
    schema.field("itsUseQuaternions", &S::itsUseQuaternions);
}

void camera_terrain_settings::describe(engine::Schema<camera_terrain_settings>& schema) {
    using S = camera_terrain_settings;
    schema.field("itsFollowGround", &S::itsFollowGround).field("itsTestCollisions", &S::itsTestCollisions);
    // The mask is not read as a plain field: toLayerMask() converts the node first. The lambda
    // captures nothing and writes to the instance it is handed.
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
    // The switch and the two references are independent fields, so look-at can be described as
    // enabled with either reference empty; Validate() reports that.
    schema.field("itsEnable", &S::itsEnable).field("itsLookatTarget", &S::itsLookatTarget);
    schema.field("itsUpVectorSource", &S::itsUpVectorSource).field("itsLookatSpeed", &S::itsLookatSpeed);
    schema.field("itsHardLinkToTarget", &S::itsHardLinkToTarget);
}

}  // namespace camera
