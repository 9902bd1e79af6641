/*
 * Holds a local position, rotation and scale, and derives the pose in the world from them and the
 * parent. The world setters convert into local space, go through the local setters and only then
 * record the written value, because the local setters clear such records. A change marks the
 * matrix stale and passes down to the dependents, and the matrix is rebuilt when it is next read.
 */
#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

Vec3 wrapAngles(Vec3 degrees) { return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)}; }

// Columns 0 to 2 are where the axes end up. A length has no sign, so a mirrored axis comes out
// positive.
Vec3 axisLengths(const Mat4& m) {
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

/// A matrix that is scaled to nothing has no inverse; then only its move is undone.
Mat4 inverseOf(const Mat4& m) {
    return glm::determinant(m) != 0 ? glm::inverse(m) : poseMatrix(-Vec3(m[3]), kNoRotation, Vec3(1));
}

}  // namespace

Vec3 Transform::localEuler() const {
    return writtenLocalEuler_ ? *writtenLocalEuler_ : toEuler(localRotation_);
}

void Transform::setLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    writtenPosition_.reset();
    moved();
}

void Transform::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    writtenLocalEuler_.reset();
    // The written position stays, since a turn about its own origin does not shift that origin.
    writtenRotation_.reset();
    writtenEuler_.reset();
    moved();
}

void Transform::setLocalEuler(Vec3 degrees) {
    setLocalRotation(fromEuler(degrees));
    writtenLocalEuler_ = wrapAngles(degrees);
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    moved();
}

Vec3 Transform::position() const { return writtenPosition_ ? *writtenPosition_ : Vec3(matrix()[3]); }

Quat Transform::rotation() const {
    if (writtenRotation_) return *writtenRotation_;
    // Only the parent's share is normalised, so the length of the local numbers carries through.
    return parent_ ? normalised(parent_->rotation()) * localRotation_ : localRotation_;
}

Vec3 Transform::euler() const {
    if (writtenEuler_) return *writtenEuler_;
    const Quat inWorld = rotation();
    // When nothing above turns it, the angles written locally are returned, not another set that
    // describes the same turn.
    return inWorld == localRotation_ ? localEuler() : toEuler(inWorld);
}

Vec3 Transform::scale() const { return axisLengths(matrix()); }

void Transform::setPosition(Vec3 position) {
    if (position == this->position()) return;
    // Under an unturned parent at x = 10 with scale 2, a world x of 14 is stored as the local x
    // (14 - 10) / 2 = 2.
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
    writtenPosition_ = position;
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(normalised(parent_->rotation())) * rotation : rotation);
    writtenRotation_ = rotation;
}

void Transform::setEuler(Vec3 degrees) {
    setRotation(fromEuler(degrees));
    writtenEuler_ = wrapAngles(degrees);
    // Under a parent that is not turned, the two sets of angles are one.
    if (localRotation_ == writtenRotation_) writtenLocalEuler_ = writtenEuler_;
}

const Mat4& Transform::matrix() const {
    if (matrixStale_) {
        matrix_ = poseMatrix(localPosition_, localRotation_, localScale_);
        if (parent_) matrix_ = parent_->matrix() * matrix_;
        matrixStale_ = false;
    }
    return matrix_;
}

void Transform::setMatrix(const Mat4& pose) {
    const Mat4 local = parent_ ? inverseOf(parent_->matrix()) * pose : pose;
    Vec3 scale = axisLengths(local);
    // A mirroring shows only in the determinant. It is put on x, the axis that lookRotation is not
    // given: a diagonal of -2, 3, 4 has lengths 2, 3, 4 and determinant -24, so x becomes -2.
    if (glm::determinant(local) < 0) scale.x = -scale.x;
    setLocalPosition(Vec3(local[3]));
    setLocalRotation(lookRotation(Vec3(local[2]), Vec3(local[1])));
    setLocalScale(scale);
}

Vec3 Transform::toWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }

Vec3 Transform::toLocal(Vec3 worldPoint) const { return Vec3(inverseOf(matrix()) * Vec4(worldPoint, 1)); }

void Transform::attachTo(Transform* parent) {
    // The old parent must drop its pointer before parent_ is overwritten, or it would go on
    // reporting its moves here.
    if (parent_) std::erase(parent_->dependents_, this);
    parent_ = parent;
    if (parent_) parent_->dependents_.push_back(this);
    parentMoved();
}

void Transform::moved() {
    matrixStale_ = true;
    ++moveCount_;
    for (Transform* dependent : dependents_) dependent->parentMoved();
}

// The written local angles are kept, for a move of the parent leaves the local pose as it was.
void Transform::parentMoved() {
    writtenPosition_.reset();
    writtenRotation_.reset();
    writtenEuler_.reset();
    moved();
}

}  // namespace engine
