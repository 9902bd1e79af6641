/*
 * Reads the small words of a recipe. toHertz passes plain numbers and the octaves of notes on to
 * toNumber, so both are refused in the same way.
 */
#include "foley/Words.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foley/Signal.h"

namespace foley {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // Without a further separator, find gives npos, which is cut down to the end of the text.
        end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

double toNumber(const std::string& word, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range test is negated as a whole so that NaN, which from_chars can read, fails too.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most)) {
        throw std::runtime_error(fmt::format("'{}' is not a number from {} to {}", word, least, most));
    }
    return value;
}

double toHertz(const std::string& word) {
    if (word[0] < 'A' || word[0] > 'G') return toNumber(word, 10, kHighestHertz);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const double octave = toNumber(word.substr(accidental ? 2 : 1), 0, 8);
    // The blanks stand for the black keys, so the position counts semitones above C: A is 9.
    const double aboveC = std::string_view("C D EF G A B").find(word[0]);
    // A4 gives an exponent of 0 and so 440; Bb3 gives -11/12, about 233.
    return 440 * std::exp2(octave - 4 + (aboveC + accidental - 9) / 12);
}

}  // namespace foley
