#pragma once

#include "engine/visual/shapes/Shape.h"

// Each makes one kind of shape about its own axis and origin.
namespace engine {

enum class Detail { Fine, Coarse };

/// The triangles, and how far they lie from those of the fine detail.
struct Made {
    Geometry geometry;
    float error = 0;
};

Made makeBox(const Shape& shape, Detail detail);
/// Lathes, spheres and tori, about Y.
Made makeTurned(const Shape& shape, Detail detail);
/// Along Z.
Made makeExtrusion(const Shape& shape, Detail detail);
/// Quads and discs, facing -Z.
Made makeFlat(const Shape& shape, Detail detail);
Made makeTube(const Shape& shape, Detail detail);

/// The bevel that was asked for, or one that suits a part of that thickness; never more than fits.
float bevelOf(const Shape& shape, float thickness);
/// How many sides a circle of that radius gets.
int sidesOf(const Shape& shape, float radius, Detail detail);
/// How far a circle of so many sides falls short of its radius.
float flattening(float radius, int sides);

}  // namespace engine
