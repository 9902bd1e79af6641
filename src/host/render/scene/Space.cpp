/*
 * Does the geometry of boxes and views: boxes and normals under a pose, and views whose matrix and
 * six clip planes are built together by one constructor, from left-handed projections.
 */
#include "host/render/scene/Space.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

Bounds transformed(const Bounds& box, const Mat4& pose) {
    const Vec3 centre = pose * Vec4(box.center(), 1);
    Vec3 half(0);
    // Absolute columns give the smallest upright box around the turned one: half sizes (1, 2, 3)
    // turned 90 degrees about Z become (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(pose[axis])) * (box.size()[axis] / 2);
    return {centre - half, centre + half};
}

glm::mat3 normalTurn(const Mat4& pose) {
    const Vec3 x = pose[0], y = pose[1], z = pose[2];
    // Cofactors serve even where a flattened pose has no inverse. A mirroring pose turns them the
    // wrong way round, hence the minus below.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float largest =
        std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2]), 1e-30f});
    return cofactors / (glm::dot(x, cofactors[0]) < 0 ? -largest : largest);
}

View::View(Vec3 origin, const glm::mat3& axes, const Mat4& projection)
    : eye(origin), turn(axes), spread(1 / projection[0][0], 1 / projection[1][1]) {
    Mat4 toView(glm::transpose(axes));
    toView[3] = Vec4(-(origin * axes), 1);
    toClip = projection * toView;
    const Mat4 rows = glm::transpose(toClip);
    // A point is inside where all six give at least 0: w - x, w + x, and the same for y and z.
    for (int i = 0; i < 6; ++i) planes_[i] = i % 2 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
}

View View::perspective(Vec3 eye, const glm::mat3& turn, float degrees, float aspect, float nearPlane,
                       float farPlane) {
    return {eye, turn, glm::perspectiveLH_NO(engine::toRadians(degrees), aspect, nearPlane, farPlane)};
}

View View::parallel(Vec3 origin, const glm::mat3& turn, float width, float farPlane) {
    constexpr float kFarAway = 1000;
    View view(origin, turn, glm::orthoLH_NO(-width / 2, width / 2, -width / 2, width / 2, 0.f, farPlane));
    // Moved after the matrix and planes are made, so these stay as they are and only directions
    // from the eye become nearly parallel.
    view.eye -= turn[2] * kFarAway;
    return view;
}

// Tests the corner furthest along each plane's normal, so a box that is just outside an edge of
// the view may still pass.
bool View::sees(const Bounds& box) const {
    const Vec4 centre(box.center(), 1);
    const Vec3 half = box.size() / 2.f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

View View::shifted(Vec2 share) const {
    Mat4 shift(1);
    shift[3] = Vec4(2.f * share, 0, 1);
    View view = *this;
    view.toClip = shift * toClip;
    return view;
}

float View::driftFrom(const View& other) const {
    const float turning = glm::distance(turn[2], other.turn[2]) + glm::distance(turn[1], other.turn[1]);
    return (glm::distance(eye, other.eye) + turning + glm::distance(spread, other.spread)) / (2 * spread.y);
}

// Normalised first, because View takes the transpose of these axes as their inverse.
glm::mat3 axesOf(engine::Quat rotation) { return glm::mat3_cast(engine::normalised(rotation)); }

}  // namespace host
