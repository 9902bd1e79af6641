/*
 * Makes the held tones. Each voice sums its harmonics once into the table of a Wave, and hold then
 * reads that table in a loop for the whole of out, following the layer's pitch curve. Sound is
 * added to out and never replaces it, which lets the players of pad share one Wave and one buffer.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "foley/Voices.h"

namespace foley {
namespace {

/// One cycle of a wave, summed from the harmonics that cannot alias.
class Wave {
public:
    template <class Level>
    Wave(const Layer& layer, int harmonics, Level levelOf) {
        // The highest point of the pitch curve sets the limit, so a slide upwards cannot alias
        // either. With a peak of 1000 Hz, 16 harmonics fit below 17000.
        const double highest = std::ranges::max(layer.pitch.points);
        for (int n = 1; n <= harmonics && n * highest < kHighestHertz; ++n) {
            const double level = levelOf(n);
            for (int i = 0; i <= kSize; ++i) table_[i] += level * std::sin(kTurn * n * i / kSize);
        }
    }

    /// `phase` lies in [0, 1).
    double operator()(double phase) const {
        const int index = static_cast<int>(phase * kSize);
        return table_[index] + (table_[index + 1] - table_[index]) * (phase * kSize - index);
    }

private:
    static constexpr int kSize = 1024;
    // The extra entry closes the cycle, so index + 1 is still valid for a phase just below 1.
    std::array<double, kSize + 1> table_{};
};

struct Player {
    double tuning = 1;
    double vibrato = 0;  ///< As a share of the pitch. It grows over the first second.
    double vibratoHertz = 5;
    double phase = 0;
    double level = 1;
};

void hold(Samples& out, const Layer& layer, const Wave& wave, Player player) {
    double step = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Pitch and vibrato are read once in 32 samples, about 0.7 ms. The phase runs on across a
        // change of step, so the wave does not jump.
        if (i % 32 == 0) {
            const double time = static_cast<double>(i) / kRate;
            const double sway =
                player.vibrato * std::min(time, 1.) * std::sin(kTurn * player.vibratoHertz * time);
            // A step is the share of a cycle per sample: 441 Hz gives 0.01.
            step = layer.pitch.at(time / layer.length) * player.tuning * (1 + sway) / kRate;
        }
        out[i] += player.level * wave(player.phase);
        player.phase += step;
        while (player.phase >= 1) player.phase -= 1;
    }
}

}  // namespace

void sine(Samples& out, const Layer& layer, Random&) {
    hold(out, layer, Wave(layer, 1, [](int) { return 1.; }), {});
}

void square(Samples& out, const Layer& layer, Random&) {
    // The remainder silences the even harmonics. At a bright of 0.75 the rest fall as 1/n, as in a
    // true square wave.
    const Wave wave(layer, 31, [&](int n) { return n % 2 * std::pow(n, 2 * layer.bright - 2.5); });
    hold(out, layer, wave, {});
}

void saw(Samples& out, const Layer& layer, Random&) {
    // A bright of 0.6 gives 1/n, the true sawtooth; more lifts the high harmonics.
    hold(out, layer, Wave(layer, 48, [&](int n) { return std::pow(n, 2 * layer.bright - 2.2); }), {});
}

void flute(Samples& out, const Layer& layer, Random& random) {
    // Each harmonic has a fixed share of the one below: a bright of 0.5 gives 1, 0.3, 0.09.
    const Wave wave(layer, 6, [&](int n) { return std::pow(0.1 + 0.4 * layer.bright, n - 1); });
    hold(out, layer, wave, {.vibrato = 0.004, .vibratoHertz = 4.6 + 0.6 * random.unit()});
    // The breath is centred an octave above the starting pitch and stays there if the pitch
    // slides.
    Filter breath(layer.pitch.at(0) * 2, 3);
    for (float& sample : out) sample += 0.22 * breath(random.signedUnit()).band;
}

void pad(Samples& out, const Layer& layer, Random& random) {
    const double cutoff = 300 + 1800 * layer.bright;
    const Wave wave(layer, 14,
                    [&](int n) { return 1. / n / (1 + std::pow(n * layer.pitch.at(0) / cutoff, 2)); });
    // The middle player leads, so that the three never cancel.
    for (const double side : {-1, 0, 1}) {
        // The side players are 0.2 to 0.4 % out of tune, which makes them beat. Together they
        // reach 0.8 at most, against 1 in the middle. Braces evaluate from left to right, so the
        // random draws keep their order.
        hold(out, layer, wave,
             {1 + side * (0.002 + 0.002 * random.unit()), 0.0015, 0.2 + random.unit(), random.unit(),
              side == 0 ? 1 : 0.4});
    }
}

}  // namespace foley
