#pragma once

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

#include "engine/math/Math.h"

namespace engine {

/// A position and a rotation of unit length: a pose without scale.
struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    Vec3 toWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 toLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    /// How `other` lies as seen from this one.
    Placement toLocal(const Placement& other) const {
        return {toLocal(other.position), glm::conjugate(rotation) * other.rotation};
    }
    bool operator==(const Placement&) const = default;
};

/// The farthest that any point within `radius` of the origin goes between the two, or a little more.
float travelBetween(const Placement& from, const Placement& to, float radius);

/// Part of the way along a screw motion, so that the tip of a lever follows its arc and not the chord.
Placement partWay(const Placement& from, const Placement& to, float fraction);

inline float smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }
inline float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

inline bool overlap(const Bounds& a, const Bounds& b, float slack) {
    return a.min.x <= b.max.x + slack && b.min.x <= a.max.x + slack && a.min.y <= b.max.y + slack &&
           b.min.y <= a.max.y + slack && a.min.z <= b.max.z + slack && b.min.z <= a.max.z + slack;
}

}  // namespace engine
