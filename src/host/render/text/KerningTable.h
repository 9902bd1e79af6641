#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

/// The pair kerning in an OpenType font's "GPOS" table, which FreeType loads but does not read.
class KerningTable {
public:
    explicit KerningTable(std::vector<std::uint8_t> table = {});

    /// What to add to the advance between two glyphs, in font units.
    int between(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    /// Reads 0 outside the table, so a damaged font only loses its kerning.
    unsigned word(Offset at) const;
    /// Where the offset stored `field` bytes into a record leads.
    Offset follow(Offset record, Offset field) const { return record + word(record + field); }

    void addLookup(Offset lookup);
    /// The index of a glyph in a coverage table.
    std::optional<unsigned> coverageOf(Offset table, unsigned glyph) const;
    unsigned classOf(Offset table, unsigned glyph) const;
    /// In a table of (first, last, value) records, the one that holds the glyph.
    std::optional<Offset> rangeOf(Offset table, unsigned glyph) const;
    std::optional<int> adjustment(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> table_;
    std::vector<Offset> subtables_;
};

}  // namespace host
