#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed with Y up, and every angle is in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// Mind the constructor's order: w, x, y, z.
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979323846f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

/// Unlike std::clamp, accepts bounds in the wrong order: the lower one is tested first.
constexpr float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

/// The same angle in [0, 360). One that is there already comes back unchanged.
float wrapAngle(float degrees);
/// The shorter turn from one angle to another, in (-180, 180].
float angleBetween(float from, float to);

// Blends hold their factor within 0 to 1, and give exactly `to` at 1.
float lerp(float from, float to, float factor);
Vec3 lerp(Vec3 from, Vec3 to, float factor);
/// A straight blend the shorter way round, normalised.
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);

/// Rises from 0 to `length` and falls back again, over and over, as `time` grows.
float pingPong(float time, float length);

/// Goes at most `distance` toward `target`, and arrives exactly.
Vec3 moveToward(Vec3 from, Vec3 target, float distance);

/// One step of critically damped smoothing; the caller keeps `velocity` between steps.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float elapsed);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float elapsed);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float elapsed);

/// Zero for a vector too short to have a direction.
Vec3 normalised(Vec3 vector);
Quat normalised(Quat rotation);

Quat rotationAbout(Vec3 axis, float degrees);
/// Turns about Z, then X, then Y.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
/// The rotation whose forward axis is `forward` and whose up axis leans toward `up`.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
float angleBetween(Quat from, Quat to);

/// Closer than 0.00001 units.
bool samePose(Vec3 a, Vec3 b);
/// The dot product of the four numbers is above 0.999999.
bool samePose(Quat a, Quat b);

/// Scales, then turns, then moves. This is the only place where a rotation is normalised.
Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

}  // namespace engine
