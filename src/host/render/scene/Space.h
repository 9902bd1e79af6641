#pragma once

#include <array>
#include <glm/common.hpp>

#include "engine/math/Math.h"

namespace host {

using engine::Bounds;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// Joined with anything, it gives that thing.
inline const Bounds kNoBounds{Vec3(1e30f), Vec3(-1e30f)};

inline Bounds joined(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}
inline Bounds grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }
inline Vec3 nearestIn(const Bounds& box, Vec3 point) { return glm::clamp(point, box.min, box.max); }
inline float diagonal(const Bounds& box) { return glm::length(box.size()); }

inline bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

Bounds transformed(const Bounds& box, const Mat4& pose);
/// Turns normals as `pose` turns surfaces; they come out at any length.
glm::mat3 normalTurn(const Mat4& pose);

/// A place to look from.
class View {
public:
    /// `turn` has right, up and forward as its columns.
    static View perspective(Vec3 eye, const glm::mat3& turn, float degrees, float aspect, float nearPlane,
                            float farPlane);
    static View parallel(Vec3 origin, const glm::mat3& turn, float width, float farPlane);

    bool sees(const Bounds& box) const;
    /// With its picture moved by that share of its width and height.
    View shifted(Vec2 share) const;
    /// About how far near things lie apart in the two pictures, as a share of their height.
    float driftFrom(const View& other) const;

    Vec3 eye;
    glm::mat3 turn;
    Mat4 toClip;
    /// Half the picture's width and height at a distance of 1.
    Vec2 spread;

private:
    View(Vec3 origin, const glm::mat3& axes, const Mat4& projection);

    std::array<Vec4, 6> planes_;
};

/// An object's right, up and forward.
glm::mat3 axesOf(engine::Quat rotation);

}  // namespace host
