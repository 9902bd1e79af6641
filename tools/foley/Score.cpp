/*
 * Keeps notes as chords on a timeline counted in bars, which perform turns into layers timed in
 * seconds. addBar divides a bar evenly among its words and stores a rest as a chord without
 * pitches, so the chords it builds follow each other without gaps. arpeggio relies on that to find
 * the chord that sounds at a given time.
 */
#include "foley/Score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foley/Words.h"

namespace foley {

void Staff::addBar(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        // With two bars already read, the second of four words runs from 2.25 to 2.5.
        const double start = bars_ + static_cast<double>(i) / words.size();
        const double end = bars_ + static_cast<double>(i + 1) / words.size();
        if (words[i] == "-") {
            if (chords_.empty()) throw std::runtime_error("there is no note to hold");
            // A hold may open a bar; it then lengthens the last chord of the bar before.
            chords_.back().end = end;
            continue;
        }
        Chord& chord = chords_.emplace_back(Chord{start, end});
        if (words[i] == ".") continue;
        for (const std::string& note : split(words[i], '+')) chord.pitches.push_back(toHertz(note));
    }
    ++bars_;
}

Staff Staff::arpeggio(const std::vector<std::string>& pattern, int first, int last) const {
    if (last > bars_ || first > last) throw std::runtime_error("there are no chords for these bars");
    Staff played;
    played.bars_ = bars_;
    for (int bar = first - 1; bar < last; ++bar) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const double start = bar + static_cast<double>(i) / pattern.size();
            // Finds the first chord that ends after start; one that ends exactly there is over.
            // The check on last keeps start below bars_, so there is such a chord.
            const Chord& source = *std::ranges::upper_bound(chords_, start, {}, &Chord::end);
            if (pattern[i] == "." || source.pitches.empty()) continue;
            // Notes ring on over the later ones, up to the end of the chord or the bar.
            Chord& chord = played.chords_.emplace_back(Chord{start, std::min(source.end, bar + 1.)});
            for (const std::string& word : split(pattern[i], '+')) {
                const auto place = static_cast<std::size_t>(toNumber(word, 1, source.pitches.size()));
                chord.pitches.push_back(source.pitches[place - 1]);
            }
        }
    }
    return played;
}

void perform(const Staff& staff, const Layer& instrument, double barSeconds, std::vector<Layer>& layers) {
    Random random(instrument.seed);
    for (const Staff::Chord& chord : staff.chords()) {
        const bool downbeat = chord.start == std::floor(chord.start);
        double late = 0;
        for (const double pitch : chord.pitches) {
            late += 0.014 * random.unit();
            Layer& note = layers.emplace_back(instrument);
            // The growing count gives each note its own seed, so that repeated notes differ.
            note.seed += layers.size();
            note.at += chord.start * barSeconds + late;
            // The release comes on top, so the fade starts where the written note ends.
            note.length = (chord.end - chord.start) * barSeconds + instrument.release;
            note.pitch = {{pitch}};
            note.gain += (downbeat ? 0 : -1.5) + random.signedUnit();
            note.pan = std::clamp(note.pan + 0.15 * std::log2(pitch / 330), -1., 1.);
        }
    }
}

}  // namespace foley
