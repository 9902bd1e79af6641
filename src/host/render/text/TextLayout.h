#pragma once

#include <compare>
#include <limits>
#include <vector>

#include "engine/ui/Lettering.h"
#include "host/render/text/FontSet.h"

namespace host {

/// The room that a text has, in any one unit of length.
struct TextFrame {
    static constexpr float kBoundless = std::numeric_limits<float>::infinity();

    float fontSize = 1;
    float width = kBoundless;
    float height = kBoundless;
    bool wrap = true;
    /// Kept free above the first line's capitals and below the last baseline, as a share of the font size.
    float margin = 0;

    auto operator<=>(const TextFrame&) const = default;
};

/// Where each visible glyph goes. The edges that the lettering is aligned by pass through the origin.
struct TextLayout {
    struct Placed {
        Glyph glyph;
        engine::Vec2 pen;  ///< On the baseline.
    };

    std::vector<Placed> glyphs;
    /// The frame's, or as much less as it takes to fit.
    float fontSize = 0;
    int lines = 0;
};

TextLayout layOut(FontSet& fonts, const engine::Lettering& lettering, const TextFrame& frame);

}  // namespace host
