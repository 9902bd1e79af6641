#pragma once

#include <string>
#include <vector>

#include "foley/Layer.h"

namespace foley {

/// A row of bars as they are written: each is shared evenly among its words.
class Staff {
public:
    /// Times are in bars.
    struct Chord {
        double start, end;
        std::vector<double> pitches;
    };

    /// A word is a note, notes joined by `+`, `-` to hold the last, or `.` for a rest.
    void addBar(const std::vector<std::string>& words);

    int bars() const { return bars_; }
    const std::vector<Chord>& chords() const { return chords_; }

    /// Plays a pattern in each bar from `first` to `last`, counted from 1. Its numbers pick notes of the
    /// chord of the moment, and these ring until the chord changes.
    Staff arpeggio(const std::vector<std::string>& pattern, int first, int last) const;

private:
    std::vector<Chord> chords_;
    int bars_ = 0;
};

/// Adds one layer for each note, and plays them a little unevenly, as a person would.
void perform(const Staff& staff, const Layer& instrument, double barSeconds, std::vector<Layer>& layers);

}  // namespace foley
