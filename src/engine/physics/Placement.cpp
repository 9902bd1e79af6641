/*
 * Measures and divides the movement between two placements, both by way of the shorter turn from
 * one to the other.
 */
#include "engine/physics/Placement.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

Quat shorterTurn(const Placement& from, const Placement& to) {
    const Quat turn = to.rotation * glm::conjugate(from.rotation);
    // A quaternion and its negative are the same rotation; w >= 0 picks the turn of at most 180
    // degrees.
    return turn.w < 0 ? -turn : turn;
}

Vec3 vectorPart(Quat turn) { return {turn.x, turn.y, turn.z}; }

float radiansOf(Quat turn) { return 2 * std::atan2(glm::length(vectorPart(turn)), turn.w); }

}  // namespace

float travelBetween(const Placement& from, const Placement& to, float radius) {
    return glm::distance(from.position, to.position) + radiansOf(shorterTurn(from, to)) * radius;
}

Placement partWay(const Placement& from, const Placement& to, float fraction) {
    const Quat turn = shorterTurn(from, to);
    const float angle = radiansOf(turn);
    const Vec3 shift = to.position - from.position;
    if (angle < 0.01f) return {from.position + shift * fraction, slerp(from.rotation, to.rotation, fraction)};

    const Vec3 axis = glm::normalize(vectorPart(turn));
    const Vec3 along = axis * glm::dot(shift, axis);
    // For a shift of (2, 0, 0) with a half turn about z, the pivot lies at (1, 0, 0), and halfway
    // the position is (1, -1, 0).
    const Vec3 toPivot = (shift - along + glm::cross(axis, shift) / std::tan(angle / 2)) * 0.5f;
    const Quat part = glm::angleAxis(angle * fraction, axis);
    return {from.position + toPivot - part * toPivot + along * fraction, part * from.rotation};
}

}  // namespace engine
