/*
 * Opens fonts by name on demand and finds one that can draw a character. Map entries stay where
 * they are as others are added, so the references and the pointers in `Glyph` outlast later loads.
 */
#include "host/render/text/FontSet.h"

#include "engine/data/DataFolder.h"

namespace host {

const Font& FontSet::named(std::string_view name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    const std::string stem = "fonts/" + std::string(name);
    for (const std::string& file : {stem + ".otf", stem + ".ttf"}) {
        if (data_.has(file)) return fonts_.emplace(name, data_.root() / file).first->second;
    }
    throw engine::DataError((data_.root() / stem).string() + ".ttf: missing font");
}

Glyph FontSet::glyph(const Font& font, char32_t character) {
    if (const unsigned index = font.glyphOf(character)) return {&font, index};
    for (std::string_view name : {"symbols", "regular"}) {
        const Font& fallback = named(name);
        if (const unsigned index = fallback.glyphOf(character)) return {&fallback, index};
    }
    // None of them has it: the empty box of the font that was asked for.
    return {&font, 0};
}

}  // namespace host
