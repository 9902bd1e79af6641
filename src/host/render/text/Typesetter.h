#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "host/render/text/GlyphAtlas.h"
#include "host/render/text/TextLayout.h"

namespace engine {
class TextMesh;
}

namespace host {

/// A text as quads to draw, around the origin that it is aligned by.
struct SetText {
    std::vector<GlyphQuad> quads;
    float fontSize = 0;
};

/// Turns texts into quads on the glyph atlas. It remembers the texts of the last frame, so asking again
/// in every frame is cheap. What it returns holds until `endFrame`.
class Typesetter {
public:
    /// For a fragment shader: how much of this pixel the glyph at `uv` covers.
    static constexpr std::string_view kCoverageGlsl = R"(
        float glyphCoverage(sampler2D atlas, vec2 uv) {
            vec2 texels = uv * vec2(textureSize(atlas, 0));
            vec2 across = dFdx(texels), up = dFdy(texels);
            float pixel = sqrt(0.5 * (dot(across, across) + dot(up, up))) / 18.0;
            return clamp((texture(atlas, uv).r - 0.5) / min(pixel, 1.0) + 0.5, 0.0, 1.0);
        }
    )";

    explicit Typesetter(const engine::DataFolder& data) : fonts_(data) {}

    // Both may change the texture bound to unit 0.
    const SetText& set(const engine::Lettering& lettering, const TextFrame& frame);
    /// In metres, in the XY plane of the mesh's object.
    const SetText& set(const engine::TextMesh& mesh);

    const gl::Texture& atlas() const { return atlas_.texture(); }

    void endFrame();

private:
    using Texts = std::map<std::pair<engine::Lettering, TextFrame>, SetText>;

    SetText compose(const engine::Lettering& lettering, const TextFrame& frame);

    FontSet fonts_;
    GlyphAtlas atlas_;
    Texts thisFrame_;
    Texts lastFrame_;
};

}  // namespace host
