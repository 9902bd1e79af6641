#pragma once

#include <array>
#include <memory>

#include "engine/math/Math.h"

namespace engine {

struct Model;

/// A collider's shape in its object's space.
struct ColliderOutline {
    enum class Kind { Box, Sphere, Mesh };

    Kind kind = Kind::Box;
    /// The box that is, or that holds, the shape.
    Vec3 center{0};
    Vec3 halfSize{0};
    /// Of a mesh, held so that its triangles stay for as long as the solid does.
    std::shared_ptr<const Model> model;
};

/// The corners of the box from -1 to 1.
inline const std::array<Vec3, 8> kUnitCorners{
    {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}};

}  // namespace engine
