/*
 * Does the engine's arithmetic on angles, vectors and rotations with free functions that keep no
 * state. Degrees become radians only inside, just before trigonometry or GLM needs them. The angle
 * functions rest on wrapAngle, the smoothing ones on a single scalar step, and the rotation ones
 * on the two forms of normalised. A smoothing caller must hand the same velocity back at the next
 * step.
 */
#include "engine/math/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The remainder keeps the sign of its input, so -90 stays -90 and the added turn makes it 270.
float wrapAngle(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360;
    // A tiny negative angle rounds up to a whole turn; adding zero turns -0 into 0.
    return wrapped < 360 ? wrapped + 0.f : 0;
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20.
float angleBetween(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float lerp(float from, float to, float factor) {
    return factor >= 1 ? to : from + (to - from) * clamp(factor, 0, 1);
}

Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return factor >= 1 ? to : from + (to - from) * clamp(factor, 0, 1);
}

Quat lerp(Quat from, Quat to, float factor) {
    factor = clamp(factor, 0, 1);
    // A quaternion and its negative are the same rotation, so the sign is turned to blend along
    // the shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    return normalised(from * (1 - factor) + to * factor);
}

Quat slerp(Quat from, Quat to, float factor) {
    return factor >= 1 ? to : normalised(glm::slerp(normalised(from), normalised(to), clamp(factor, 0, 1)));
}

// With a length of 2, a time of 1 gives 1, 2 gives 2, 3 gives 1 again and 4 gives 0.
float pingPong(float time, float length) { return length - std::abs(std::fmod(time, 2 * length) - length); }

Vec3 moveToward(Vec3 from, Vec3 target, float distance) {
    const float gap = glm::distance(from, target);
    // The test also keeps a gap of zero from being divided by when the distance is zero or more.
    return gap <= distance ? target : from + (target - from) * (distance / gap);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float elapsed) {
    // The exact motion of a critically damped spring over `elapsed`.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    // Uses the velocity from before the step, so it must be worked out before velocity is
    // overwritten.
    const float drift = (velocity + stiffness * offset) * elapsed;
    const float decay = std::exp(-stiffness * elapsed);
    velocity = (velocity - stiffness * drift) * decay;
    const float left = (offset + drift) * decay;
    // Arrive for good, rather than sink into denormal numbers, which are slow.
    if (std::abs(left) < 1e-6f && std::abs(velocity) < 1e-5f) {
        velocity = 0;
        return target;
    }
    return target + left;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float elapsed) {
    for (int i = 0; i < 3; ++i)
        current[i] = smoothDamp(current[i], target[i], velocity[i], smoothTime, elapsed);
    return current;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float elapsed) {
    // The target is restated as the nearest equal angle to current, so the result can leave 0 to
    // 360: from 350 toward 10 it heads for 370.
    return smoothDamp(current, current + angleBetween(current, target), velocity, smoothTime, elapsed);
}

Vec3 normalised(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0);
}

Quat normalised(Quat rotation) { return glm::normalize(rotation); }

Quat rotationAbout(Vec3 axis, float degrees) { return glm::angleAxis(toRadians(degrees), normalised(axis)); }

Quat fromEuler(Vec3 degrees) {
    return rotationAbout(kUp, degrees.y) * rotationAbout(kRight, degrees.x) *
           rotationAbout(kForward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    // The third column is the turned forward axis, whose height gives X and whose level part gives
    // Y. X therefore lies within 90 degrees of level, and Euler angles of (100, 0, 0) come back as
    // (80, 180, 180), the same rotation.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, Y and Z turn about the same line; Y takes it all.
    const bool upright = level < 1e-6;
    const glm::dvec3 radians{std::atan2(-m[2].y, level),
                             upright ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                             upright ? 0 : std::atan2(m[0].y, m[1].y)};
    const Vec3 degrees = glm::degrees(radians);
    return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalised(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = normalised(glm::cross(up, z));
    // With forward along up the cross product vanishes, so another axis that is surely not
    // parallel to forward stands in.
    if (x == Vec3(0)) x = normalised(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float angleBetween(Quat from, Quat to) {
    // The dot product is the cosine of half the angle. Its sign is dropped because opposite
    // quaternions turn alike, and the cap at 1 keeps rounding from making acos return NaN.
    return toDegrees(2 * std::acos(std::min(std::abs(glm::dot(normalised(from), normalised(to))), 1.f)));
}

bool samePose(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

bool samePose(Quat a, Quat b) { return glm::dot(a, b) > 0.999999f; }

Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(normalised(rotation));
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
