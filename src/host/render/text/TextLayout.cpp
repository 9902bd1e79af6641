/*
 * Splits a text into words, breaks them into lines, and shrinks the font until the lines fit the
 * frame. Words are measured once, since their lengths do not depend on the size; each shrink step
 * only breaks the lines anew, against a frame that is wider in proportion. The last pass walks the
 * lines from the top and scales the pens to the frame's unit.
 */
#include "host/render/text/TextLayout.h"

#include <unistr.h>

#include <algorithm>
#include <span>

// Until the glyphs are placed, lengths are shares of the font size, which is still to be found.
namespace host {
namespace {

constexpr float kLinePitch = 1.25f;
constexpr float kShrinkStep = 0.97f;
constexpr int kMostShrinkSteps = 200;

/// What is never cut: letters up to a space, a hyphen or a line feed.
struct Word {
    std::vector<TextLayout::Placed> glyphs;
    float width = 0;
    float advance = 0;  ///< With the spaces that follow it.
    bool endsLine = false;
};

struct Line {
    std::span<const Word> words;
    float width = 0;
};

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        ucs4_t character = 0;
        // Malformed bytes come out as a replacement character and still use up at least one byte,
        // so the loop ends.
        text.remove_prefix(u8_mbtouc(&character, reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        if (character == '\t') character = ' ';
        if (character >= ' ' || character == '\n') characters += character;
    }
    return characters;
}

std::vector<Word> measureWords(FontSet& fonts, const engine::Lettering& lettering) {
    const Font& font = fonts.named(lettering.font);
    std::vector<Word> words(1);
    bool mayBreak = false;
    for (char32_t character : decode(lettering.text)) {
        if (character == '\n') {
            words.back().endsLine = true;
            words.emplace_back();
            mayBreak = false;
            continue;
        }
        if (mayBreak && character != ' ') words.emplace_back();

        Word& word = words.back();
        const Glyph glyph = fonts.glyph(font, character);
        const float advance = glyph.font->advance(glyph.index);
        // A leading hyphen allows no break, so "-5" stays whole.
        mayBreak = character == ' ' || (character == '-' && !word.glyphs.empty());
        if (character != ' ') {
            if (!word.glyphs.empty() && word.glyphs.back().glyph.font == glyph.font) {
                word.advance += glyph.font->kerning(word.glyphs.back().glyph.index, glyph.index);
            }
            word.glyphs.push_back({glyph, {word.advance, 0}});
            // The width stops at the last glyph: with letters of 0.5, a space of 0.25 and no
            // letter spacing, "ab " is 1 wide but advances by 1.25.
            word.width = word.advance + advance;
        }
        word.advance += advance + lettering.letterSpacing;
    }
    // `breakLines` looks at the word after any that does not end a line, so the last word must end
    // one.
    words.back().endsLine = true;
    return words;
}

std::vector<Line> breakLines(std::span<const Word> words, float width) {
    std::vector<Line> lines;
    std::size_t first = 0;
    float pen = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // In a width of 2, a word that advances by 1.25 and a next one 1 wide make 2.25, so the
        // line breaks. A word wider than the frame still gets a line of its own.
        if (words[i].endsLine || pen + words[i].advance + words[i + 1].width > width) {
            lines.push_back({words.subspan(first, i + 1 - first), pen + words[i].width});
            first = i + 1;
            pen = 0;
        } else {
            pen += words[i].advance;
        }
    }
    return lines;
}

/// 0 for the first of three alignments, a half for the second, and 1 for the last.
float share(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

TextLayout layOut(FontSet& fonts, const engine::Lettering& lettering, const TextFrame& frame) {
    // Written as a negation, the test turns away NaN as well.
    if (!(frame.fontSize > 0 && frame.width > 0 && frame.height > 0)) return {};
    const std::vector<Word> words = measureWords(fonts, lettering);
    const float capitals = fonts.named(lettering.font).capitalHeight();
    const float pitch = kLinePitch * lettering.lineSpacing;

    float size = frame.fontSize;
    float height = 0;
    std::vector<Line> lines;
    for (int step = 0; step < kMostShrinkSteps; ++step, size *= kShrinkStep) {
        lines = breakLines(words, frame.wrap ? frame.width / size : TextFrame::kBoundless);
        height = static_cast<float>(lines.size() - 1) * pitch + capitals + 2 * frame.margin;
        const float width = std::ranges::max(lines, {}, &Line::width).width;
        if (width * size <= frame.width && height * size <= frame.height) break;
    }

    TextLayout layout{.fontSize = size, .lines = static_cast<int>(lines.size())};
    // Two lines at a pitch of 1.25, with capitals of 0.7 and no margin, are 1.95 high; centred,
    // their baselines are at 0.275 and -0.975.
    engine::Vec2 pen{0, height * share(lettering.verticalAlign) - frame.margin - capitals};
    for (const Line& line : lines) {
        pen.x = -line.width * share(lettering.align);
        for (const Word& word : line.words) {
            for (const auto& [glyph, offset] : word.glyphs)
                layout.glyphs.push_back({glyph, (pen + offset) * size});
            pen.x += word.advance;
        }
        pen.y -= pitch;
    }
    return layout;
}

}  // namespace host
