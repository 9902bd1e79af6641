/*
 * Finds the pair kerning in a raw table once, then answers from the bytes in place. The
 * constructor walks from the features tagged "kern" to their lookups and keeps the offsets of the
 * pair subtables; `between` asks these in order until one answers. Reads go through `word`, which
 * gives 0 past the end, so an empty table yields no subtables and a kerning of 0.
 */
#include "host/render/text/KerningTable.h"

#include <bit>
#include <set>

// The numbers of bytes below are the record layouts of the OpenType standard.
namespace host {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
/// A value record holds one word for each bit of its format.
constexpr unsigned kAdvanceBit = 4;

constexpr unsigned pairOf(char high, char low) { return high << 8 | low; }

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> table) : table_(std::move(table)) {
    const Offset features = follow(0, 6);
    // Several features may name the same lookup; the set keeps each once, in ascending order.
    std::set<unsigned> wanted;
    for (unsigned i = 0; i < word(features); ++i) {
        const Offset tag = features + 2 + 6 * i;
        if (word(tag) != pairOf('k', 'e') || word(tag + 2) != pairOf('r', 'n')) continue;
        const Offset feature = features + word(tag + 4);
        for (unsigned j = 0; j < word(feature + 2); ++j) wanted.insert(word(feature + 4 + 2 * j));
    }
    for (unsigned index : wanted) addLookup(follow(follow(0, 8), 2 + 2 * index));
}

int KerningTable::between(unsigned left, unsigned right) const {
    for (Offset subtable : subtables_) {
        if (const auto found = adjustment(subtable, left, right)) return *found;
    }
    return 0;
}

unsigned KerningTable::word(Offset at) const {
    return at + 1 < table_.size() ? table_[at] << 8 | table_[at + 1] : 0;
}

void KerningTable::addLookup(Offset lookup) {
    for (unsigned i = 0; i < word(lookup + 4); ++i) {
        const Offset subtable = follow(lookup, 6 + 2 * i);
        if (word(lookup) == kPairLookup) {
            subtables_.push_back(subtable);
        } else if (word(lookup) == kExtensionLookup && word(subtable + 2) == kPairLookup) {
            // An extension only points on, with a 32-bit offset counted from its own start.
            subtables_.push_back(subtable + (word(subtable + 4) << 16 | word(subtable + 6)));
        }
    }
}

std::optional<KerningTable::Offset> KerningTable::rangeOf(Offset table, unsigned glyph) const {
    for (unsigned i = 0; i < word(table + 2); ++i) {
        const Offset range = table + 4 + 6 * i;
        if (word(range) <= glyph && glyph <= word(range + 2)) return range;
    }
    return {};
}

std::optional<unsigned> KerningTable::coverageOf(Offset table, unsigned glyph) const {
    if (word(table) == 1) {
        for (unsigned i = 0; i < word(table + 2); ++i) {
            if (word(table + 4 + 2 * i) == glyph) return i;
        }
    } else if (const auto range = rangeOf(table, glyph)) {
        // A range stores the index of its first glyph: in (40, 45, 7), glyph 42 has index 7 + 42 -
        // 40 = 9.
        return word(*range + 4) + glyph - word(*range);
    }
    return {};
}

unsigned KerningTable::classOf(Offset table, unsigned glyph) const {
    if (word(table) == 1) {
        // A glyph before the first wraps round to a huge index, fails the test and gets class 0.
        const unsigned index = glyph - word(table + 2);
        return index < word(table + 4) ? word(table + 6 + 2 * index) : 0;
    }
    const auto range = rangeOf(table, glyph);
    return range ? word(*range + 4) : 0;
}

std::optional<int> KerningTable::adjustment(Offset subtable, unsigned left, unsigned right) const {
    const auto covered = coverageOf(follow(subtable, 2), left);
    const unsigned format = word(subtable + 4);
    if (!covered || !(format & kAdvanceBit)) return {};

    // The values of both glyphs lie side by side, so formats 4 and 0 take 2 bytes, 5 and 0 take 4.
    const Offset valueSize = 2 * (std::popcount(format) + std::popcount(word(subtable + 6)));
    const auto advanceAt = [&](Offset value) {
        // Words for lower bits come first: with format 5 the advance is the second. The cast turns
        // 0xFFCE into -50.
        return static_cast<std::int16_t>(word(value + 2 * std::popcount(format & (kAdvanceBit - 1))));
    };
    const bool byClass = word(subtable) == 2;
    if (byClass) {
        const unsigned row = classOf(follow(subtable, 8), left);
        const unsigned column = classOf(follow(subtable, 10), right);
        // With 3 columns and 2-byte values, row 2 and column 1 lie at 16 + (2 * 3 + 1) * 2 = 30. A
        // value of 0 is an answer too, so later subtables are not asked.
        return advanceAt(subtable + 16 + (row * word(subtable + 14) + column) * valueSize);
    }
    const Offset partners = follow(subtable, 10 + 2 * *covered);
    for (unsigned i = 0; i < word(partners); ++i) {
        const Offset partner = partners + 2 + i * (2 + valueSize);
        if (word(partner) == right) return advanceAt(partner + 2);
    }
    return {};
}

}  // namespace host
