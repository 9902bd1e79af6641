#pragma once

#include <span>
#include <vector>

#include "host/render/text/Font.h"

namespace host {

/// A glyph as the distance to its outline, which gives a sharp edge however far it is enlarged.
struct DistanceField {
    /// Texels to the font size.
    static constexpr float kResolution = 72;
    /// A texel is a half on the outline, 1 this many texels inside it, and 0 as far outside.
    static constexpr float kReach = 9;

    explicit DistanceField(std::span<const Edge> outline);

    glm::ivec2 corner{0};  ///< The lower left one, in texels from the pen.
    glm::ivec2 size{0};
    std::vector<float> texels;  ///< The bottom row first.
};

}  // namespace host
