#pragma once

#include <span>

#include "engine/visual/Geometry.h"

namespace engine {

/// Collects a geometry patch by patch.
class GeometryBuilder {
public:
    /// Returns its number within the patch.
    int vertex(Vec3 position, Vec3 normal, Vec2 uv);
    /// Winds it to agree with its vertices' normals, and drops it if it has no area.
    void triangle(int a, int b, int c);
    /// Joins all vertices of the patch, taken as rows of `columns`.
    void grid(int columns);
    /// Ends the patch, and fits pictures to its rectangle.
    void endPatch(Vec3 alongU, Vec3 alongV);

    /// A whole flat patch: `corners` and `triangles` as from `triangulate`, laid out from `origin`.
    void flat(std::span<const Vec2> corners, std::span<const int> triangles, Vec3 origin, Vec3 alongU,
              Vec3 alongV, Vec3 normal);

    Geometry finish() { return std::move(geometry_); }

private:
    Geometry geometry_;
    Patch patch_;
};

/// Turns it, moves it and works out its bounds.
void place(Geometry& geometry, const glm::mat3& turn, Vec3 offset);

}  // namespace engine
