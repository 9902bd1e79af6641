#pragma once

#include <span>

#include "host/render/bake/Lightmap.h"
#include "host/render/gl/Texture.h"

namespace host {

/// The baked light as it is shown. New light fades in, so that a shadow does not jump.
class LightTextures {
public:
    LightTextures();

    /// Makes everything evenly lit.
    void clear();
    /// Moves those charts that share of the way toward `target`.
    void blend(const Lightmap::Layers& target, std::span<const Chart> charts, float share);
    /// To three units in a row.
    void bind(int firstUnit) const;

private:
    void upload(int firstRow, int endRow);

    Lightmap::Layers shown_;
    std::vector<gl::Texture> textures_;
};

}  // namespace host
