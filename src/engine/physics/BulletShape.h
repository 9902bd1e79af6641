#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Placement.h"

class btCollisionShape;
class btConvexShape;
class btBvhTriangleMeshShape;
class btTriangleMesh;

namespace engine {

struct Geometry;

/// A collider's form in Bullet, about its own centre and with every scale worked in.
class BulletShape {
public:
    static std::shared_ptr<BulletShape> box(const glm::mat3& halfEdges);
    static std::shared_ptr<BulletShape> sphere(float radius);
    static std::shared_ptr<BulletShape> mesh(const Geometry& geometry, Vec3 center, const glm::mat3& stretch);

    BulletShape();
    ~BulletShape();

    /// For things that fall: a mesh's hull.
    btConvexShape& convex();
    /// For things that stand: a mesh's triangles.
    btCollisionShape& exact();

    /// Whether the two are at most `gap` apart. Of two meshes, the smaller counts as its hull.
    static bool touch(BulletShape& a, const Placement& atA, BulletShape& b, const Placement& atB, float gap);

private:
    float size();

    std::vector<Vec3> points_;
    std::unique_ptr<btConvexShape> convex_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> surface_;
};

}  // namespace engine
