#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>

#include "engine/physics/ColliderOutline.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Placement.h"

namespace engine {

class Body;
class BulletShape;
struct Stage;

/// A collider as it lies in the world: its outline under all the scales and turns of its ancestors.
class Solid {
public:
    explicit Solid(Collider& collider);
    Solid(const Solid&) = delete;
    ~Solid();

    void join(Stage& stage);
    void leave();
    bool onStage() const { return stage_ != nullptr; }

    /// Catches up with its object. It costs one comparison when that has not moved.
    void follow() {
        if (moveCount_ != object_.moveCount()) place();
    }
    /// Makes the present placement the one that the next step's motion is measured from.
    void endStep();

    std::optional<Hit> cast(const Ray& ray, float reach) const;

    Collider& collider() const { return collider_; }
    SceneObject& object() const { return object_; }
    /// Of the outline's centre.
    const Placement& placement() const { return placement_; }
    const Placement& lastPlacement() const { return lastPlacement_; }
    const Bounds& bounds() const { return bounds_; }
    /// Holds all that it has passed through in this step.
    Bounds sweptBounds() const;
    float radius() const { return glm::length(bounds_.size()) / 2; }
    float thickness() const;
    /// Made when first asked for, and again after a change of scale.
    const std::shared_ptr<BulletShape>& shape();

    bool moved() const { return moved_; }
    bool movedInLastStep() const { return movedInLastStep_; }
    /// It has been switched on, or on again, in this step.
    bool arrived() const { return arrived_; }

    /// The nearest live Body on its object or above it.
    Body* body = nullptr;

private:
    void place();
    /// From the box between -1 and 1 to the outline's box, before the placement's turn.
    glm::mat3 halfEdges() const;

    Collider& collider_;
    SceneObject& object_;
    const ColliderOutline outline_;
    Stage* stage_ = nullptr;

    std::uint32_t moveCount_ = 0;
    Placement placement_;
    Placement lastPlacement_;
    glm::mat3 stretch_{0};  ///< The object's matrix without its turn: scale, mirror and shear.
    Bounds bounds_;
    std::shared_ptr<BulletShape> shape_;

    bool moved_ = false;
    bool movedInLastStep_ = false;
    bool arrived_ = false;
};

}  // namespace engine
