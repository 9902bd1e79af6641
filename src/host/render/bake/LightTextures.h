#pragma once

#include <span>
#include <string_view>

#include "host/render/bake/Lightmap.h"
#include "host/render/gl/Texture.h"

namespace host {

/// The baked light as it is shown. New light fades in, so that a shadow does not jump.
///
/// The textures hold only as many rows of the atlas as are in use: a shader finds where a texel lies in
/// them from their height, as `kBakedRowsGlsl` does. The light lives in them alone: a fade reads back a
/// band of rows at a time, so no second copy of the atlas waits in memory.
class LightTextures {
public:
    /// Stretches a row's place in the whole atlas to the rows that the textures hold. Wants ATLAS_ROWS.
    static constexpr std::string_view kBakedRowsGlsl = R"(
        uniform sampler2D uIndirect;
        float bakedRow(float inAtlas) { return inAtlas * (ATLAS_ROWS / float(textureSize(uIndirect, 0).y)); }
    )";

    LightTextures() { clear(); }

    /// Makes everything evenly lit.
    void clear();
    /// Makes room for so many rows of the atlas; those that it adds are evenly lit.
    void fit(int rows);
    /// Moves the charts that share of the way toward their new light.
    void blend(std::span<const Lightmap::Developed> targets, float share);
    /// To three units in a row.
    void bind(int firstUnit) const;
    /// The texture that holds one of the layers.
    const gl::Texture& layer(std::size_t index) const { return textures_[index]; }

private:
    std::vector<gl::Texture> textures_;
};

}  // namespace host
