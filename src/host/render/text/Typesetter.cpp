/*
 * Keeps set texts by lettering and frame, and composes one only if neither this frame nor the last
 * had it. `compose` lays the text out and fetches each glyph's quad from the atlas, so the kept
 * quads hold only while the atlas keeps its contents.
 */
#include "host/render/text/Typesetter.h"

#include "engine/visual/TextMesh.h"
#include "host/render/text/DistanceField.h"

namespace host {

static_assert(2 * DistanceField::kReach == 18, "kCoverageGlsl spells out the span of a distance field");

const SetText& Typesetter::set(const engine::Lettering& lettering, const TextFrame& frame) {
    Texts::key_type key(lettering, frame);
    if (const auto known = thisFrame_.find(key); known != thisFrame_.end()) return known->second;
    // Moving the map node leaves the text in place, uncopied.
    if (auto kept = lastFrame_.extract(key)) return thisFrame_.insert(std::move(kept)).position->second;
    return thisFrame_.emplace(std::move(key), compose(lettering, frame)).first->second;
}

const SetText& Typesetter::set(const engine::TextMesh& mesh) {
    const auto limit = [](float length) { return length > 0 ? length : TextFrame::kBoundless; };
    // The mesh gives the height of its capitals: 0.35, in a font with capitals of 0.7, makes a
    // font size of 0.5.
    return set(mesh, {.fontSize = mesh.height / fonts_.named(mesh.font).capitalHeight(),
                      .width = limit(mesh.width),
                      .height = limit(mesh.maxHeight)});
}

void Typesetter::endFrame() {
    if (atlas_.overflowed()) {
        atlas_.clear();
        // These texts hold places in the old atlas, so they go with it and are composed again.
        thisFrame_.clear();
    }
    lastFrame_ = std::exchange(thisFrame_, {});
}

SetText Typesetter::compose(const engine::Lettering& lettering, const TextFrame& frame) {
    const TextLayout layout = layOut(fonts_, lettering, frame);
    SetText text{.fontSize = layout.fontSize};
    for (const auto& [glyph, pen] : layout.glyphs) {
        const GlyphQuad& quad = atlas_.quad(glyph);
        if (quad.low == quad.high) continue;
        text.quads.push_back({pen + quad.low * layout.fontSize, pen + quad.high * layout.fontSize, quad.uvLow,
                              quad.uvHigh, pen.y});
    }
    return text;
}

}  // namespace host
