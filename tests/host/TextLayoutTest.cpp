/*
 * Sets short texts with the game's own fonts and checks the glyphs, kerning, line breaks and font
 * size that come out. The fonts are read from the content folder, so a font file that loses a
 * letter or its kerning fails here too.
 */
#include "host/render/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/data/DataFolder.h"

namespace host {
namespace {

using engine::Lettering;

class TextLayoutTest : public testing::Test {
protected:
    // Aligned left, so the pen positions of two texts can be compared directly.
    TextLayout set(const std::string& text, const TextFrame& frame) {
        return layOut(fonts, {.text = text, .align = Lettering::Align::Left}, frame);
    }

    engine::DataFolder data{THIRTEEN_CONTENT};
    FontSet fonts{data};
};

TEST_F(TextLayoutTest, EveryFontHasItsOwnKazakhLettersAndBorrowsSymbols) {
    for (std::string_view name : engine::kFontNames) {
        const Font& font = fonts.named(name);
        for (char32_t letter : std::u32string_view(U"ӘәҒғҚқҢңӨөҰұҮүҺһІіЁёЯяAz")) {
            // Glyph 0 stands for a letter the font lacks. The outline is checked too, since a font
            // may map a letter to an empty shape.
            const unsigned glyph = font.glyphOf(letter);
            EXPECT_TRUE(glyph != 0 && !font.outline(glyph).empty()) << name << " lacks " << unsigned{letter};
        }
        for (char32_t symbol : std::u32string_view(U"♠★→✓♈☾⚓")) {
            // Asked of the whole set rather than the one font, so the glyph may come from another
            // font.
            EXPECT_NE(fonts.glyph(font, symbol).index, 0u) << name << " lacks " << unsigned{symbol};
        }
    }
}

TEST_F(TextLayoutTest, KernsLatinAndCyrillicPairs) {
    for (const char* name : {"regular", "bold", "serif"}) {
        const Font& font = fonts.named(name);
        EXPECT_LT(font.kerning(font.glyphOf('A'), font.glyphOf('V')), -0.03f) << name;
        EXPECT_EQ(font.kerning(font.glyphOf('H'), font.glyphOf('H')), 0) << name;
    }
    // The second glyph's pen shows the kerning after the first: "о" tucks under the arm of "Г",
    // while "П" cannot.
    EXPECT_LT(set("Го", {}).glyphs[1].pen.x, set("ГП", {}).glyphs[1].pen.x - 0.03f);
}

TEST_F(TextLayoutTest, WrapsBeforeItShrinksAndAlwaysFits) {
    // The frame gives font size, width, height and whether to wrap. A height of 16 has no room for
    // a second line, so that text shrinks; a hyphen is a place to break, but a long word without
    // one has to shrink. Malformed UTF-8 must still be set.
    const struct {
        const char* text;
        TextFrame frame;
        int lines;
        bool shrinks;
    } cases[] = {
        {"Open the door", {20, 400, 100}, 1, false},
        {"Open the door", {20, 100, 100}, 2, false},
        {"Open the door", {20, 100, 100, false}, 1, true},
        {"Open the door", {20, 100, 16}, 1, true},
        {"Open\n\ndoor", {20, 400, 100}, 3, false},
        {"какой-нибудь", {20, 100, 100}, 2, false},
        {"Қанағаттандырылмағандықтарыңыздан", {20, 100, 100}, 1, true},
        {"broken \xff\xd0 bytes\xd0", {20, 400, 100}, 1, false},
    };
    for (const auto& [text, frame, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = set(text, frame);
        EXPECT_EQ(layout.lines, lines);
        EXPECT_EQ(layout.fontSize < frame.fontSize, shrinks);
        for (const auto& [glyph, pen] : layout.glyphs) {
            // Advances and heights are for a font size of 1, so they are scaled by the size
            // chosen. Pens count from the left edge and from the middle of the height.
            EXPECT_LE(pen.x + glyph.font->advance(glyph.index) * layout.fontSize, frame.width);
            EXPECT_GE(pen.y, -frame.height / 2);
            EXPECT_LE(pen.y + glyph.font->capitalHeight() * layout.fontSize, frame.height / 2);
        }
    }
    EXPECT_TRUE(set("no room", {20, 0, 0}).glyphs.empty());
}

}  // namespace
}  // namespace host
