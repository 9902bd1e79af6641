/*
 * Converts between the logical screen and the real pixels that show it.
 */
#include "host/render/gl/Viewport.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/math/Screen.h"

namespace host {

using engine::Vec2;

namespace {
const Vec2 kScreen{engine::kScreenWidth, engine::kScreenHeight};
}

Viewport Viewport::letterboxed(int surfaceWidth, int surfaceHeight) {
    const Vec2 room = Vec2(surfaceWidth, surfaceHeight) / kScreen;
    // The tighter direction sets the scale for both. At least one pixel remains, so that
    // `toLogical` does not divide by zero.
    const glm::ivec2 size = glm::max(glm::round(kScreen * std::min(room.x, room.y)), 1.f);
    return {(surfaceWidth - size.x) / 2, (surfaceHeight - size.y) / 2, size.x, size.y};
}

Vec2 Viewport::toLogical(Vec2 pixel) const { return (pixel - Vec2(x, y)) * kScreen / Vec2(width, height); }

Viewport Viewport::part(Vec2 low, Vec2 high) const {
    const Vec2 scale = Vec2(width, height) / kScreen;
    // Corners are rounded, not sizes, so neighbours that share a corner meet without a gap. At a
    // scale of 1.25, 1 to 3 becomes 1.25 to 3.75, thus 1 to 4.
    const glm::ivec2 from = glm::round(low * scale);
    const glm::ivec2 to = glm::round(high * scale);
    return {x + from.x, y + from.y, to.x - from.x, to.y - from.y};
}

void Viewport::use() const { glViewport(x, y, width, height); }

}  // namespace host
