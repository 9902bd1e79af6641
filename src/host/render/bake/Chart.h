#pragma once

#include "engine/visual/Geometry.h"

namespace host {

/// The width and the height of the textures that hold the baked light.
inline constexpr int kAtlasSize = 1024;

/// The texels of one patch. The patch's rim runs through the centres of the outermost ones, so filtering
/// never reaches a neighbour. The default chart is a corner that is never baked, and evenly lit.
struct Chart {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    engine::Vec2 texelAt(engine::Vec2 uv, const engine::Patch& patch) const {
        return engine::Vec2(x, y) +
               (uv - patch.low) / (patch.high - patch.low) * engine::Vec2(width - 1, height - 1);
    }
    int indexOf(int column, int row) const { return (y + row) * kAtlasSize + x + column; }
};

}  // namespace host
