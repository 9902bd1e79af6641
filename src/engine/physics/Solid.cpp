/*
 * Keeps one collider's placement, stretch and bounds in step with its scene object, and lists it
 * on a Stage between join() and leave(). place() derives all three from the object's matrix, while
 * shape(), cast() and sweptBounds() work from its results and so are only as fresh as the last
 * follow(). The moved and arrived flags gather until endStep() clears them.
 */
#include "engine/physics/Solid.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayTests.h"
#include "engine/physics/Stage.h"
#include "engine/visual/shapes/Shape.h"

namespace engine {
namespace {

/// A flat box, such as one that fits a picture, is given twice this thickness.
constexpr float kLeastHalfSize = 0.00025f;

Vec3 columnLengths(const glm::mat3& m) { return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])}; }

// The tolerance is relative, so that rounding in a turn does not pass for a change of scale: where
// the longest column of a is 2, columns may differ by 0.00002.
bool nearlyEqual(const glm::mat3& a, const glm::mat3& b) {
    return largest(columnLengths(a - b)) <= 1e-5f * largest(columnLengths(a));
}

}  // namespace

Solid::Solid(Collider& collider)
    : collider_(collider), object_(collider.object()), outline_(collider.outline()) {
    place();
    // The first place() compares with a stretch of zero, and that difference is no motion.
    moved_ = false;
}

Solid::~Solid() { leave(); }

void Solid::join(Stage& stage) {
    stage_ = &stage;
    stage.solids.push_back(this);
    stage.changed = true;
    arrived_ = true;
    follow();
    // Set after follow(), so that motion from the time off the stage does not widen sweptBounds().
    lastPlacement_ = placement_;
}

void Solid::leave() {
    // A second call does nothing, so the destructor may come after an earlier leave().
    if (!stage_) return;
    std::erase(stage_->solids, this);
    stage_->vacated.push_back(bounds_);
    stage_->changed = true;
    stage_ = nullptr;
    body = nullptr;
}

void Solid::endStep() {
    if (moved_) lastPlacement_ = placement_;
    movedInLastStep_ = moved_;
    moved_ = arrived_ = false;
}

void Solid::place() {
    moveCount_ = object_.moveCount();
    const Placement placement{object_.toWorld(outline_.center), normalised(object_.rotation())};
    const glm::mat3 turn = glm::mat3_cast(placement.rotation);
    // The transpose of a turn undoes it, which leaves scale, mirror and shear. With a quarter turn
    // about z and a scale of 2 along x, the first column (0, 2, 0) becomes (2, 0, 0).
    glm::mat3 stretch = glm::transpose(turn) * glm::mat3(object_.matrix());
    // A ball stays a ball under uneven scales: 1, 3 and 2 count as 3 all round.
    if (outline_.kind == ColliderOutline::Kind::Sphere) stretch = glm::mat3(largest(columnLengths(stretch)));

    if (!nearlyEqual(stretch, stretch_)) {
        stretch_ = stretch;
        shape_.reset();
        moved_ = true;
        if (stage_) stage_->changed = true;
    }
    if (placement != placement_) moved_ = true;
    placement_ = placement;

    const glm::mat3 edges = outline_.kind == ColliderOutline::Kind::Sphere ? halfEdges() : turn * halfEdges();
    // The absolute half edges add up to the furthest corner on each axis: a square of half size 1,
    // turned by 45 degrees, reaches 0.71 + 0.71 = 1.41.
    const Vec3 extent = glm::abs(edges[0]) + glm::abs(edges[1]) + glm::abs(edges[2]);
    bounds_ = {placement.position - extent, placement.position + extent};
}

glm::mat3 Solid::halfEdges() const {
    glm::mat3 edges = stretch_;
    for (int axis = 0; axis < 3; ++axis) {
        edges[axis] *= outline_.halfSize[axis];
        // Without a least length, a flat box would have a determinant of zero and cast() could
        // never hit it.
        if (glm::length(edges[axis]) < kLeastHalfSize) edges[axis] = glm::mat3(kLeastHalfSize)[axis];
    }
    return edges;
}

float Solid::thickness() const { return 2 * smallest(columnLengths(halfEdges())); }

Bounds Solid::sweptBounds() const {
    if (!moved_) return bounds_;
    const float travel = travelBetween(lastPlacement_, placement_, radius());
    return {bounds_.min - travel, bounds_.max + travel};
}

const std::shared_ptr<BulletShape>& Solid::shape() {
    if (shape_) return shape_;
    switch (outline_.kind) {
        case ColliderOutline::Kind::Box: return shape_ = BulletShape::box(halfEdges());
        case ColliderOutline::Kind::Sphere: return shape_ = BulletShape::sphere(halfEdges()[0].x);
        default: return shape_ = BulletShape::mesh(outline_.model->fine, outline_.center, stretch_);
    }
}

std::optional<Hit> Solid::cast(const Ray& ray, float reach) const {
    if (!passesNear(ray, placement_.position, radius())) return {};

    // Stretching the ray along with the shape leaves distances along it as they are in the world.
    const bool mesh = outline_.kind == ColliderOutline::Kind::Mesh;
    const glm::mat3 toWorld = glm::mat3_cast(placement_.rotation) * (mesh ? stretch_ : halfEdges());
    if (glm::determinant(toWorld) == 0) return {};
    const glm::mat3 toOwn = glm::inverse(toWorld);
    const Vec3 origin = toOwn * (ray.origin - placement_.position);
    const Vec3 direction = toOwn * ray.direction;

    // Triangles lie in the model's own coordinates, but the placement is that of the outline's
    // centre, so the centre is added back.
    const auto crossing = mesh ? crossTriangles(origin + outline_.center, direction, outline_.model->fine)
                          : outline_.kind == ColliderOutline::Kind::Box ? crossUnitBox(origin, direction)
                                                                        : crossUnitSphere(origin, direction);
    if (!crossing || crossing->along > reach) return {};
    // Normals go through the inverse transpose, which keeps them upright on a surface that is
    // stretched unevenly.
    const Vec3 normal = glm::normalize(glm::transpose(toOwn) * crossing->normal);
    return Hit{&collider_, &object_, ray.at(crossing->along), normal, crossing->along};
}

}  // namespace engine
