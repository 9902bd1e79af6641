#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;   ///< In metres along the surface.
    Vec2 fit;  ///< From 0 to 1 across a picture, upwards.
};

/// A piece of surface that lies flat in `uv` without overlapping itself, such as one side of a box.
struct Patch {
    std::uint32_t firstVertex = 0;
    std::uint32_t endVertex = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t endIndex = 0;
    Vec2 low;  ///< The corners of its rectangle in `uv`.
    Vec2 high;
    Vec3 alongU;  ///< Roughly where `uv` grows; of unit length.
    Vec3 alongV;
};

/// Indexed triangles. The cross product of a triangle's first two edges points out of the shape.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Patch> patches;
    Bounds bounds;
};

}  // namespace engine
