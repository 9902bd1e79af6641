/*
 * Reads a recipe line by line and gathers one whole sound from it. A line may be a setting, a
 * layer, the word "chords" or a row of bars, and bars go to the staff that was opened last. Layers
 * wait in parts_ until finish, since a later line may still change the bar length or add bars.
 * There a part without bars becomes one layer, and any other is performed into a layer for each
 * pitch.
 */
#include "foley/RecipeReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "foley/LayerKeys.h"
#include "foley/Score.h"
#include "foley/Words.h"

namespace foley {
namespace {

using Words = std::vector<std::string>;

/// A line's randomness comes from its own words, so editing one line leaves the others as they sound.
std::uint64_t seedOf(const Words& words) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::string& word : words) {
        // The unsigned type keeps a letter above 127 from being sign-extended over the whole hash.
        // The product may overflow, which wraps around by definition.
        for (const unsigned char letter : word) hash = (hash ^ letter) * 1099511628211u;
    }
    return hash;
}

class Reader {
public:
    void readLine(const std::string& line) {
        Words words = split(line, ' ');
        // Only a "#" that stands alone starts a comment; one inside a word stays part of it.
        words.erase(std::ranges::find(words, "#"), words.end());
        if (words.empty()) return;
        if (words[0] == "|") {
            readBars(words);
        } else if (words[0] == "chords") {
            open_ = &chords_;
        } else if (!readSetting(words)) {
            // Any other first word ends up here, so a misspelt setting is reported as an unknown
            // voice.
            readLayer(words);
        }
    }

    Recipe finish() {
        for (const Part& part : parts_) {
            if (part.staff.bars() == 0) {
                recipe_.layers.push_back(part.layer);
                continue;
            }
            // The chords set the length of the loop, so a part must fill exactly as many bars.
            // Bars without any chords fail here too.
            if (part.staff.bars() != chords_.bars()) {
                throw std::runtime_error(fmt::format("a part has {} bars, and the chords have {}",
                                                     part.staff.bars(), chords_.bars()));
            }
            perform(part.staff, part.layer, barSeconds_, recipe_.layers);
        }
        if (recipe_.layers.empty()) throw std::runtime_error("the recipe has no layers");
        if (chords_.bars() > 0) {
            // Replaces what a "loop" line set: 8 bars of 3 s loop after 24 s.
            recipe_.loop = chords_.bars() * barSeconds_;
            recipe_.stereo = true;
        }
        return recipe_;
    }

private:
    /// Without bars it is a plain layer.
    struct Part {
        Layer layer;
        Staff staff;
    };

    bool readSetting(const Words& words) {
        const auto expect = [&](std::size_t count) {
            if (words.size() != count + 1) {
                throw std::runtime_error(fmt::format("'{}' takes {} number(s)", words[0], count));
            }
        };
        if (words[0] == "room") {
            expect(2);
            recipe_.room = toNumber(words[1], 0, 2);
            recipe_.roomSeconds = toNumber(words[2], 0.1, 10);
        } else if (words[0] == "loudness") {
            expect(1);
            recipe_.loudness = toNumber(words[1], -60, 0);
        } else if (words[0] == "loop") {
            expect(1);
            recipe_.loop = toNumber(words[1], 0.1, 120);
        } else if (words[0] == "bar") {
            expect(1);
            barSeconds_ = toNumber(words[1], 0.1, 20);
        } else {
            return false;
        }
        return true;
    }

    void readLayer(const Words& words) {
        Part part{layerOf(words[0])};
        part.layer.seed = seedOf(words);
        Words pattern;
        int from = 1;
        // Bars count from 1, and both ends are included. The default is the last chord bar read so
        // far, so the chords must stand above a pattern that plays them.
        int to = chords_.bars();
        for (const std::string& word : std::span(words).subspan(1)) {
            const Words pair = split(word, '=');
            if (pair.size() != 2) throw std::runtime_error("expected key=value, not '" + word + "'");
            if (pair[0] == "pattern") {
                pattern = split(pair[1], ',');
            } else if (pair[0] == "from" || pair[0] == "to") {
                (pair[0] == "from" ? from : to) = static_cast<int>(toNumber(pair[1], 1, chords_.bars()));
            } else {
                setKey(part.layer, pair[0], pair[1]);
            }
        }
        // Waits until all keys are read, so "from" and "to" may come after "pattern" on the line.
        if (!pattern.empty()) part.staff = chords_.arpeggio(pattern, from, to);
        // Adding a part may move the others in memory and leave the old pointer stale, so the same
        // statement points open_ at the new staff.
        open_ = &parts_.emplace_back(std::move(part)).staff;
    }

    void readBars(const Words& words) {
        if (!open_) throw std::runtime_error("bars must follow a voice or 'chords'");
        if (words.back() != "|") throw std::runtime_error("the last bar is not closed with '|'");
        Words bar;
        // The opening "|" is skipped, and each later one closes a bar: "| a b | c |" adds the bars
        // {a, b} and {c}.
        for (const std::string& word : std::span(words).subspan(1)) {
            if (word != "|") {
                bar.push_back(word);
                continue;
            }
            if (bar.empty()) throw std::runtime_error("an empty bar needs a '.'");
            open_->addBar(bar);
            bar.clear();
        }
    }

    Recipe recipe_;
    std::vector<Part> parts_;
    Staff chords_;
    Staff* open_ = nullptr;  ///< Where a line of bars goes.
    double barSeconds_ = 3;
};

}  // namespace

Recipe readRecipe(std::istream& text, const std::string& file) {
    Reader reader;
    int number = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++number;
            reader.readLine(line);
        }
        // Stays inside the try block, so a problem with the recipe as a whole is reported at the
        // last line read.
        return reader.finish();
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file, number, problem.what()));
    }
}

}  // namespace foley
