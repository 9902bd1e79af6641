/*
 * Converts between world positions and logical pixels for a perspective camera. All three
 * conversions go through camera space, where z points ahead, and share one focal length, so
 * worldToScreen and screenToWorld undo each other for points off the camera's plane.
 */
#include "engine/visual/Camera.h"

#include <cmath>

#include "engine/data/Registration.h"
#include "engine/math/Screen.h"

namespace engine {
namespace {

const Vec2 kScreenCenter = Vec2(kScreenWidth, kScreenHeight) / 2.f;

/// How many pixels one unit spans at a distance of one unit.
float focalLength(float fieldOfView) { return kScreenCenter.y / std::tan(toRadians(fieldOfView) / 2); }

}  // namespace

const Registration<Camera> kCamera("Camera");

void Camera::describe(Schema<Camera>& schema) {
    schema.field("fieldOfView", &Camera::fieldOfView).field("depth", &Camera::depth);
    schema.field("nearPlane", &Camera::nearPlane).field("farPlane", &Camera::farPlane);
    schema.custom("layers",
                  [](Camera& camera, const Node& list, Reading&) { camera.layers = toLayerMask(list); });
    schema.check([](const Camera& camera, const Node& node) {
        // The tangent of half the angle grows without bound towards 180 degrees.
        if (camera.fieldOfView < 1 || camera.fieldOfView > 179)
            node.fail("a field of view is 1 to 179 degrees");
        if (camera.nearPlane <= 0 || camera.farPlane <= camera.nearPlane)
            node.fail("expected 0 < near < far");
    });
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, hence the normalising.
    const Vec3 seen = glm::conjugate(normalised(object().rotation())) * (point - object().position());
    // A point level with the camera has no projection; this avoids dividing by zero.
    if (seen.z == 0) return {kScreenCenter, 0};
    // Behind the camera z is negative and the pixel is mirrored, so callers must look at z.
    return {kScreenCenter + Vec2(seen) * (focalLength(fieldOfView) / seen.z), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec3 seen{(Vec2(point) - kScreenCenter) * (point.z / focalLength(fieldOfView)), point.z};
    return object().position() + normalised(object().rotation()) * seen;
}

Ray Camera::rayThrough(Vec2 pixel) const {
    const Vec3 seen{(pixel - kScreenCenter) / focalLength(fieldOfView), 1};
    const Vec3 ahead = normalised(object().rotation()) * seen;
    // Scaled before normalising: ahead advances exactly 1 along the forward axis, so the ray
    // starts on the near plane for every pixel.
    return {object().position() + ahead * nearPlane, normalised(ahead)};
}

}  // namespace engine
