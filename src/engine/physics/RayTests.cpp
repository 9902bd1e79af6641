/*
 * Finds where a ray enters a box, a sphere or a set of triangles, all in the shape's own space.
 * Distances come out in lengths of the direction, so a caller may transform a ray into that space
 * without normalizing it again. Crossings behind the origin are dropped.
 */
#include "engine/physics/RayTests.h"

#include <cmath>
#include <limits>

#include "engine/visual/Geometry.h"

namespace engine {

bool passesNear(const Ray& ray, Vec3 point, float radius) {
    // The direction must have length one here. A point behind the ray is measured from its origin.
    const Vec3 nearest = ray.at(std::max(0.f, glm::dot(point - ray.origin, ray.direction)));
    return glm::distance(nearest, point) <= radius;
}

std::optional<Crossing> crossUnitBox(Vec3 origin, Vec3 direction) {
    // A ray that starts inside has all its entries behind it, so along stays negative and is
    // refused below. From (0, 0, -3) along (0, 0, 2) the entry is 1 and the exit 2.
    Crossing entry{-1};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > 1) return {};
            continue;
        }
        const float face = direction[axis] > 0 ? -1 : 1;
        const float along = (face - origin[axis]) / direction[axis];
        if (along > entry.along) {
            entry = {along};
            entry.normal[axis] = face;
        }
        exit = std::min(exit, (-face - origin[axis]) / direction[axis]);
    }
    if (entry.along < 0 || entry.along > exit) return {};
    return entry;
}

std::optional<Crossing> crossUnitSphere(Vec3 origin, Vec3 direction) {
    const float speedSquared = glm::dot(direction, direction);
    const float toNearest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 nearest = origin + direction * toNearest;
    const float depthSquared = 1 - glm::dot(nearest, nearest);
    if (depthSquared < 0) return {};
    const float along = toNearest - std::sqrt(depthSquared / speedSquared);
    if (along < 0) return {};
    // On a unit sphere around the origin, the point that is hit is also its normal.
    return Crossing{along, origin + direction * along};
}

std::optional<Crossing> crossTriangles(Vec3 origin, Vec3 direction, const Geometry& geometry) {
    // Lets no ray slip between two triangles that share an edge.
    constexpr float kSeam = 1e-4f;

    std::optional<Crossing> nearest;
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Vertex& corner = geometry.vertices[geometry.indices[i]];
        const Vec3 side1 = geometry.vertices[geometry.indices[i + 1]].position - corner.position;
        const Vec3 side2 = geometry.vertices[geometry.indices[i + 2]].position - corner.position;
        const Vec3 normal = glm::cross(side1, side2);
        const float approach = -glm::dot(direction, normal);
        const float outward = glm::dot(normal, corner.normal);
        // The vertex normal tells the outer side, so the winding of the indices does not matter.
        // Zero means a ray along the plane or a triangle without area.
        if (approach == 0 || (approach > 0) != (outward > 0)) continue;

        const Vec3 offset = origin - corner.position;
        const Vec3 across = glm::cross(offset, direction);
        const float u = glm::dot(side2, across) / approach;
        const float v = -glm::dot(side1, across) / approach;
        const float along = glm::dot(offset, normal) / approach;
        if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || along < 0) continue;
        // Dividing by approach turns the normal against the ray for either winding, but does not
        // give it length one.
        if (!nearest || along < nearest->along) nearest = {along, normal / approach};
    }
    return nearest;
}

}  // namespace engine
