/*
 * Turns the device attitude into a small, smoothed rotation of the object. Each frame the attitude
 * is written to the helper object, its heading is recorded and corrected, and the result is
 * clamped and eased towards. CalibrateYAngle() runs beside this as a routine and supplies the
 * correction.
 */
#include "camera/GyroCamera.h"

#include <cstdio>

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/ui/DebugLabel.h"

namespace camera {
namespace {

std::string toText(engine::Quat q) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f, %.1f)", q.x, q.y, q.z, q.w);
    return text;
}

}  // namespace

const engine::Registration<GyroCamera> kGyroCamera("GyroCamera");

void GyroCamera::describe(engine::Schema<GyroCamera>& schema) {
    schema.field("_smoothing", &GyroCamera::_smoothing).method("SetEnabled", &GyroCamera::SetEnabled);
}

void GyroCamera::start() {
    world().input().gyroscopeEnabled = true;
    world().services().device.targetFrameRate = 60;
    _initialYAngle = object().euler().y;
    _rawGyroRotation = world().create("GyroRaw");
    _rawGyroRotation->setPosition(object().position());
    _rawGyroRotation->setRotation(object().rotation());
    _rawGyroRotation->add<engine::DebugLabel>();
    run(CalibrateYAngle(1));
}

void GyroCamera::SetEnabled(bool) {
    setEnabled(true);
    run(CalibrateYAngle(0));
}

engine::Routine GyroCamera::CalibrateYAngle(float delay) {
    // The wait lets update() record a heading first; until then _appliedGyroYAngle is 0.
    if (delay > 0) co_await engine::seconds(delay);
    // With a start yaw of 30 and a device heading of 100 the correction is 70, so a later heading
    // of 110 becomes 40.
    _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
    // While this is set, update() uses a factor of 1 and jumps to the new target instead of easing
    // across.
    calibrating_ = true;
    co_await engine::nextFrame;
    calibrating_ = false;
}

void GyroCamera::update() {
    ApplyGyroRotation();
    ApplyCalibration();
    engine::Quat raw = _rawGyroRotation->rotation();
    _rawGyroRotation->get<engine::DebugLabel>().text = toText(raw);
    // A rotation has two spellings, and the limits below are meant for the one with a positive w.
    if (raw.w < 0) raw = -raw;

    const engine::Quat target{raw.w, engine::clamp(raw.x, 0.1f, 0.3f), engine::clamp(raw.y, -0.5f, -0.3f),
                              engine::clamp(raw.z, 0, 0.2f)};
    object().setRotation(engine::slerp(object().rotation(), target, calibrating_ ? 1 : _smoothing));
}

void GyroCamera::ApplyGyroRotation() {
    const engine::Quat upright =
        engine::fromEuler({90, 180, 0}) * input().attitude * engine::fromEuler({0, 0, 180});
    _rawGyroRotation->setRotation(upright);
    // Read before ApplyCalibration() turns the helper, so the correction is measured from the raw
    // heading and does not build up.
    _appliedGyroYAngle = _rawGyroRotation->euler().y;
}

void GyroCamera::ApplyCalibration() {
    // Multiplying from the left turns about the world's vertical; from the right it would turn
    // about the device's own axis.
    _rawGyroRotation->setRotation(engine::rotationAbout(engine::kUp, -_calibrationYAngle) *
                                  _rawGyroRotation->rotation());
}

}  // namespace camera
