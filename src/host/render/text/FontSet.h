#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>

#include "host/render/text/Font.h"

namespace engine {
class DataFolder;
}

namespace host {

struct Glyph {
    const Font* font;
    unsigned index;

    auto operator<=>(const Glyph&) const = default;
};

/// The fonts of the data folder, each opened at first use.
class FontSet {
public:
    explicit FontSet(const engine::DataFolder& data) : data_(data) {}

    const Font& named(std::string_view name);

    /// From `font` if it has the character, else from a font that is rich in symbols.
    Glyph glyph(const Font& font, char32_t character);

private:
    const engine::DataFolder& data_;
    std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace host
