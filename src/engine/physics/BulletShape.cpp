/*
 * Builds Bullet shapes for boxes, spheres and meshes, and tests whether two of them touch. Metres
 * turn into Bullet's units on the way in. A shape starts as a ready convex form or as points from
 * which a hull is made at first need; a mesh also has a triangle surface. The touch test works in
 * the second shape's space and goes either convex against convex or convex against triangles.
 */
#include "engine/physics/BulletShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletUnits.h"
#include "engine/physics/ColliderOutline.h"
#include "engine/visual/Geometry.h"

namespace engine {
namespace {

/// In Bullet's units. It lies outside a hull, so it is kept small.
constexpr float kHullMargin = 0.02f;

bool convexTouch(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                 const btTransform& atB, float gap) {
    btGjkEpaSolver2::sResults result;
    // False means overlap or a failed search, and only overlap counts as touching.
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, btVector3(1, 0, 0), result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // The solver measures between the shapes without their margins, so both are taken off. A
    // sphere's margin is its radius: two of radius 50 with centres 102 apart are 2 apart, which
    // passes a gap of 3 but not of 1.
    return result.distance - a.getMargin() - b.getMargin() <= gap;
}

/// Finds whether a convex shape touches any of the triangles that it is shown.
struct TriangleProbe : btTriangleCallback {
    TriangleProbe(const btConvexShape& shape, const btTransform& at, float gap)
        : shape(shape), at(at), gap(gap) {}

    void processTriangle(btVector3* corners, int, int) override {
        // Bullet goes on showing triangles after a hit, so the rest are skipped cheaply here.
        if (touches) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        touches = convexTouch(shape, at, triangle, btTransform::getIdentity(), gap);
    }

    const btConvexShape& shape;
    btTransform at;
    float gap;
    bool touches = false;
};

// True when each edge lies within about a quarter of a degree of its own axis. Mirrored edges
// pass, and so does an edge of zero length.
bool isSquare(const glm::mat3& edges) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(edges[axis][axis]) < 0.99999f * glm::length(edges[axis])) return false;
    }
    return true;
}

}  // namespace

BulletShape::BulletShape() = default;

// Defined here, where Bullet's types are complete, as the unique_ptr members need to delete them.
BulletShape::~BulletShape() = default;

std::shared_ptr<BulletShape> BulletShape::box(const glm::mat3& halfEdges) {
    auto shape = std::make_shared<BulletShape>();
    if (isSquare(halfEdges)) {
        const Vec3 half{halfEdges[0].x, halfEdges[1].y, halfEdges[2].z};
        shape->convex_ = std::make_unique<btBoxShape>(toBullet(glm::abs(half)));
    } else {
        // A slanted box cannot be a btBoxShape, so its corners are kept for convex() to wrap in a
        // hull.
        for (const Vec3& corner : kUnitCorners) shape->points_.push_back(halfEdges * corner);
    }
    return shape;
}

std::shared_ptr<BulletShape> BulletShape::sphere(float radius) {
    auto shape = std::make_shared<BulletShape>();
    shape->convex_ = std::make_unique<btSphereShape>(radius * kBulletUnitsPerMetre);
    return shape;
}

std::shared_ptr<BulletShape> BulletShape::mesh(const Geometry& geometry, Vec3 center,
                                               const glm::mat3& stretch) {
    // With no triangles there is nothing to build a tree from, so a ball of one millimetre radius
    // stands in.
    if (geometry.indices.empty()) return sphere(0.001f);
    auto shape = std::make_shared<BulletShape>();
    for (const Vertex& vertex : geometry.vertices)
        shape->points_.push_back(stretch * (vertex.position - center));

    // The surface keeps a pointer to this triangle list, which must outlive it. Members are
    // destroyed in reverse order, so triangles_ has to stay declared before surface_.
    shape->triangles_ = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t index) { return toBullet(shape->points_[geometry.indices[index]]); };
    // One or two indices left over at the end make no triangle and are dropped.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        shape->triangles_->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    shape->surface_ = std::make_unique<btBvhTriangleMeshShape>(shape->triangles_.get(), true);
    return shape;
}

btConvexShape& BulletShape::convex() {
    if (!convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(kHullMargin);
        // Passing false puts off the bounds, which are worked out once after the last point
        // instead of at each one.
        for (const Vec3& point : points_) hull->addPoint(toBullet(point), false);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        convex_ = std::move(hull);
    }
    return *convex_;
}

btCollisionShape& BulletShape::exact() {
    if (surface_) return *surface_;
    return convex();
}

float BulletShape::size() { return static_cast<float>(exact().getAngularMotionDisc()); }

bool BulletShape::touch(BulletShape& a, const Placement& atA, BulletShape& b, const Placement& atB,
                        float gap) {
    // Swaps so that a is the one used as a convex shape. Two meshes of equal size are not swapped,
    // so the call cannot recurse for ever.
    if (a.surface_ && (!b.surface_ || a.size() > b.size())) return touch(b, atB, a, atA, gap);

    const btTransform at = toBullet(atB.toLocal(atA));
    const float reach = gap * kBulletUnitsPerMetre;
    if (!b.surface_) return convexTouch(a.convex(), at, b.convex(), btTransform::getIdentity(), reach);

    btVector3 low;
    btVector3 high;
    a.convex().getAabb(at, low, high);
    TriangleProbe probe(a.convex(), at, reach);
    // The box around a is widened by the gap, or triangles that are near but outside it would
    // never reach the probe.
    b.surface_->processAllTriangles(&probe, low - toBullet(Vec3(gap)), high + toBullet(Vec3(gap)));
    return probe.touches;
}

}  // namespace engine
