#pragma once

#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace host {

/// Where and how a graphic appears in this frame.
struct Placement {
    engine::Vec2 center{0};
    glm::mat2 axes{1};
    /// Its alpha fades the graphic, and its colour shades every part of it.
    engine::Color tint;
    /// Real pixels to the logical pixel.
    float density = 1;

    engine::Vec2 toScreen(engine::Vec2 local) const { return center + axes * local; }
    /// The size of a real pixel in the graphic's own units.
    float pixel() const { return 1 / (density * std::sqrt(std::abs(glm::determinant(axes)))); }
    bool isUpright() const { return axes[0].y == 0 && axes[1].x == 0; }

    /// The colour under the tint, multiplied by its alpha as the shaders want it.
    engine::Vec4 ink(engine::Color color) const {
        return engine::Vec4(color.r * tint.r, color.g * tint.g, color.b * tint.b, 1) *
               engine::clamp(color.a * tint.a, 0, 1);
    }
};

}  // namespace host
