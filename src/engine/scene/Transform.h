#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A pose within a tree of poses. Whatever is written reads back exactly, in the form and the space in
/// which it was written, until something else moves it: puzzles compare with the bounds they just set.
class Transform {
public:
    Vec3 localPosition() const { return localPosition_; }
    /// The four numbers as written, of any length.
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const;
    Vec3 localScale() const { return localScale_; }

    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees);
    void setLocalScale(Vec3 scale);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 euler() const;
    /// The length of each own axis in the world.
    Vec3 scale() const;

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees);

    Vec3 right() const { return normalised(rotation()) * kRight; }
    Vec3 up() const { return normalised(rotation()) * kUp; }
    Vec3 forward() const { return normalised(rotation()) * kForward; }

    /// From own space to the world.
    const Mat4& matrix() const;
    /// Sets the local pose that gives `pose` in the world, as nearly as can be done without shear.
    void setMatrix(const Mat4& pose);
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Changes whenever the world pose may have changed, so that a cache of it can tell.
    std::uint32_t moveCount() const { return moveCount_; }

protected:
    /// Keeps the local pose.
    void attachTo(Transform* parent);

private:
    void moved();
    void parentMoved();

    Transform* parent_ = nullptr;
    std::vector<Transform*> dependents_;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};

    std::optional<Vec3> writtenLocalEuler_;
    std::optional<Vec3> writtenPosition_;
    std::optional<Quat> writtenRotation_;
    std::optional<Vec3> writtenEuler_;

    mutable Mat4 matrix_{1};
    mutable bool matrixStale_ = true;
    std::uint32_t moveCount_ = 0;
};

}  // namespace engine
