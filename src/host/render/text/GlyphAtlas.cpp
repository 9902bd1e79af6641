#include "host/render/text/GlyphAtlas.h"

#include <algorithm>

#include "host/render/text/DistanceField.h"

namespace host {

using engine::Vec2;

namespace {

/// Holds about 450 glyphs: a whole game in three languages asks for under 300.
constexpr glm::ivec2 kSize{2048, 1024};
/// Rows cleared at a time, so that clearing needs no second atlas in memory.
constexpr int kClearedRows = 64;

}  // namespace

// With eight bits, an edge wavers in a close-up.
GlyphAtlas::GlyphAtlas() : texture_(kSize.x, kSize.y, GL_R16F) { clear(); }

const GlyphQuad& GlyphAtlas::quad(Glyph glyph) {
    const auto known = quads_.find(glyph);
    return (known != quads_.end() ? known : quads_.emplace(glyph, add(glyph)).first)->second;
}

void GlyphAtlas::clear() {
    // Smoothed edges sample a little outside their quad, so the gaps must read as empty.
    const std::vector<std::uint16_t> zeros(static_cast<std::size_t>(kSize.x) * kClearedRows);
    for (int row = 0; row < kSize.y; row += kClearedRows)
        texture_.write(0, row, kSize.x, kClearedRows, zeros.data(), GL_RED, GL_HALF_FLOAT);
    quads_.clear();
    next_ = {0, 0};
    rowHeight_ = 0;
    overflowed_ = false;
}

GlyphQuad GlyphAtlas::add(Glyph glyph) {
    const DistanceField field(glyph.font->outline(glyph.index));
    if (field.texels.empty()) return {};
    if (next_.x + field.size.x > kSize.x) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
    if (next_.y + field.size.y > kSize.y) {
        overflowed_ = true;
        return {};
    }

    const glm::ivec2 place = next_;
    texture_.write(place.x, place.y, field.size.x, field.size.y, field.texels.data(), GL_RED, GL_FLOAT);
    next_.x += field.size.x;
    rowHeight_ = std::max(rowHeight_, field.size.y);
    return {.low = Vec2(field.corner) / DistanceField::kResolution,
            .high = Vec2(field.corner + field.size) / DistanceField::kResolution,
            .uvLow = Vec2(place) / Vec2(kSize),
            .uvHigh = Vec2(place + field.size) / Vec2(kSize)};
}

}  // namespace host
