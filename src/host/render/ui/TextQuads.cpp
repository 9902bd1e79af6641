#include "host/render/ui/TextQuads.h"

#include <algorithm>
#include <glm/common.hpp>

#include "host/render/text/DistanceField.h"

namespace host {

using engine::Vec2;

namespace {

/// Leaves room in the rectangle for most of an accent or a descender.
constexpr float kMargin = 0.15f;

/// The point of the rectangle that the text is aligned by, from its middle.
Vec2 anchorOf(const engine::Text& text) {
    return Vec2(static_cast<int>(text.align) - 1, 1 - static_cast<int>(text.verticalAlign)) * text.size / 2.f;
}

/// How far to raise a baseline so that it falls between two rows of real pixels, and looks crisp. A
/// text that is turned or scaled is probably moving, and would shiver.
float snap(const Placement& placement, float baseline) {
    if (placement.axes != glm::mat2(1)) return 0;
    const float row = (placement.center.y + baseline) * placement.density;
    return (std::round(row) - row) / placement.density;
}

}  // namespace

void addText(UiBatch& batch, const engine::Text& text, Typesetter& typesetter, const Placement& placement) {
    const SetText& set = typesetter.set(text, {text.fontSize, text.size.x, text.size.y, text.wrap, kMargin});
    const float fieldSpan = set.fontSize * 2 * DistanceField::kReach / DistanceField::kResolution;

    const auto addGlyphs = [&](Vec2 origin, engine::Color color, float edgeWidth) {
        // The widest edge still ends inside its quad.
        const float softness = std::min(std::max(edgeWidth, placement.pixel()) / fieldSpan, 0.88f);
        for (const GlyphQuad& quad : set.quads) {
            const Vec2 shift = origin + Vec2(0, snap(placement, origin.y + quad.baseline));
            batch.add({Brush::kGlyph, &typesetter.atlas()}, Vec2(0), Vec2(1), [&](Vec2 corner) {
                return UiVertex{.position = placement.toScreen(shift + glm::mix(quad.low, quad.high, corner)),
                                .uv = glm::mix(quad.uvLow, quad.uvHigh, corner),
                                .color = placement.ink(color),
                                .shape = {0, 0, 0, softness}};
            });
        }
    };
    if (text.shadow)
        addGlyphs(anchorOf(text) + text.shadow->offset, text.shadow->color, 2 * text.shadow->blur);
    addGlyphs(anchorOf(text), text.color.withAlpha(1), 0);
}

}  // namespace host
