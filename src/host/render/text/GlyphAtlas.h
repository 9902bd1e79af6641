#pragma once

#include <map>

#include "host/render/gl/Texture.h"
#include "host/render/text/FontSet.h"

namespace host {

/// A glyph's rectangle, and the part of the atlas that fills it.
struct GlyphQuad {
    engine::Vec2 low{0};
    engine::Vec2 high{0};
    engine::Vec2 uvLow{0};
    engine::Vec2 uvHigh{0};
    float baseline = 0;
};

/// One texture with the distance fields of the glyphs drawn so far.
class GlyphAtlas {
public:
    GlyphAtlas();

    /// For a font size of 1 and a pen at the origin. Adds the glyph at first use, which changes the
    /// texture bound to unit 0. The quad is empty if the glyph is blank, or there is no room for it.
    const GlyphQuad& quad(Glyph glyph);

    /// Whether a glyph has been turned away since the last `clear`.
    bool overflowed() const { return overflowed_; }
    void clear();

    const gl::Texture& texture() const { return texture_; }

private:
    GlyphQuad add(Glyph glyph);

    gl::Texture texture_;
    std::map<Glyph, GlyphQuad> quads_;
    glm::ivec2 next_{0};  ///< Glyphs stand in rows, from left to right.
    int rowHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace host
