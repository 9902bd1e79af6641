// Whatever is struck or plucked rings as a sum of dying sine waves, its modes. Their spacing tells the
// ear the shape, and how fast the high ones die tells it the material.

#include <algorithm>
#include <array>
#include <cmath>

#include "foley/Voices.h"

namespace foley {
namespace {

struct Mode {
    double hertz, level, seconds;
};

void ring(Samples& out, Mode mode) {
    if (mode.hertz > kHighestHertz) return;
    const double keep = decayPerSample(mode.seconds);
    const double pull = 2 * keep * std::cos(kTurn * mode.hertz / kRate);
    double now = 0;
    double next = mode.level * keep * std::sin(kTurn * mode.hertz / kRate);
    const std::size_t end = std::min(out.size(), samplesIn(mode.seconds));
    for (std::size_t i = 0; i < end; ++i) {
        out[i] += now;
        const double after = pull * next - keep * keep * now;
        now = next;
        next = after;
    }
}

/// The burst of noise as two surfaces meet.
void contact(Samples& out, Mode burst, Random& random) {
    Filter colour(burst.hertz, 0.6);
    const double keep = decayPerSample(burst.seconds);
    double level = burst.level * std::sqrt(kRate / std::min(burst.hertz, kHighestHertz));
    const std::size_t end = std::min(out.size(), samplesIn(burst.seconds));
    for (std::size_t i = 0; i < end; ++i, level *= keep) out[i] += colour(level * random.signedUnit()).band;
}

/// A harder blow reaches higher modes.
double levelOf(double ratio, const Layer& layer) { return std::pow(ratio, 2 * layer.bright - 1.6); }

/// An irregular body, whose modes crowd together towards the top.
struct Body {
    int modes;
    double spacing;  ///< Between modes, as a share of the lowest.
    double damping;  ///< A mode lasts as its frequency to the power of minus this.
    double crunch;   ///< The level of the contact noise.
    double crunchSeconds;
};

void strike(Samples& out, const Layer& layer, Random& random, Body body) {
    const double pitch = layer.pitch.at(0);
    double ratio = 1;
    for (int i = 0; i < body.modes; ++i) {
        const double sign = random.unit() < 0.5 ? -1 : 1;
        const double level = sign * levelOf(ratio, layer) * (0.5 + 0.5 * random.unit());
        ring(out, {pitch * ratio, level, layer.length * std::pow(ratio, -body.damping)});
        ratio += body.spacing * (0.4 + 1.2 * random.unit()) * std::sqrt(ratio);
    }
    const double seconds = std::min(layer.length, body.crunchSeconds);
    contact(out, {pitch * 1.5, body.crunch, seconds}, random);
    contact(out, {pitch * 7, body.crunch * layer.bright, seconds / 3}, random);
}

/// A regular body. None is quite round, so each mode has a twin that beats against it.
void chime(Samples& out, const Layer& layer, Random& random, std::initializer_list<double> ratios,
           double damping) {
    for (const double ratio : ratios) {
        const Mode mode{layer.pitch.at(0) * ratio, levelOf(std::max(ratio, 1 / ratio), layer),
                        layer.length * std::pow(std::max(ratio, 1.), -damping)};
        ring(out, mode);
        ring(out, {mode.hertz * (1.001 + 0.002 * random.unit()), mode.level * 0.4, mode.seconds});
    }
    contact(out, {layer.pitch.at(0) * 4, layer.bright * 0.4, 0.008}, random);
}

/// Low notes ring longer.
double sustain(const Layer& layer, double secondsAt440) {
    return secondsAt440 * std::pow(440 / layer.pitch.at(0), 0.45);
}

struct String {
    double seconds;    ///< How long A4 rings.
    double touchedAt;  ///< Partials with a node at this share of the length are missing.
    double stiffness;  ///< Stretches the partials.
    double cutoff;     ///< What the hammer or the finger lets through.
    double twin;       ///< The level of a second, slightly mistuned string that dies sooner.
};

void sound(Samples& out, const Layer& layer, Random& random, String string) {
    const double pitch = layer.pitch.at(0);
    const double cutoff = (string.cutoff + pitch) * (0.4 + 1.2 * layer.bright);
    for (int n = 1; n <= 18 && n * pitch < 4 * cutoff; ++n) {
        const double hertz = n * pitch * std::sqrt(1 + string.stiffness * (n * n - 1));
        const double place = std::sin(kTurn / 2 * n * string.touchedAt);
        const double level = place * std::pow(n, -1.45) / (1 + std::pow(hertz / cutoff, 2));
        const double seconds = sustain(layer, string.seconds) / (1 + (hertz - pitch) / 900);
        ring(out, {hertz, level, seconds});
        ring(out, {hertz * (1.0005 + 0.0008 * random.unit()), level * string.twin, seconds / 4});
    }
    contact(out, {250 + pitch / 2, 0.012, 0.07}, random);
}

}  // namespace

void wood(Samples& out, const Layer& layer, Random& random) {
    strike(out, layer, random, {16, 0.45, 0.65, 0.7, 0.12});
}

void stone(Samples& out, const Layer& layer, Random& random) {
    strike(out, layer, random, {10, 0.8, 0.5, 1.6, 0.3});
}

void metal(Samples& out, const Layer& layer, Random& random) {
    strike(out, layer, random, {26, 0.38, 0.3, 0.7, 0.03});
}

void glass(Samples& out, const Layer& layer, Random& random) {
    chime(out, layer, random, {1, 2.32, 4.25, 6.63, 9.38}, 0.8);
}

void coin(Samples& out, const Layer& layer, Random& random) {
    chime(out, layer, random, {1, 1.73, 2.33, 3.91, 4.11}, 0.4);
}

void bell(Samples& out, const Layer& layer, Random& random) {
    chime(out, layer, random, {0.5, 1, 1.19, 1.5, 2, 2.51, 3.01, 4.17, 5.43}, 0.9);
}

void musicBox(Samples& out, const Layer& layer, Random& random) {
    const double pitch = layer.pitch.at(0);
    const double seconds = sustain(layer, 4.5);
    ring(out, {pitch, 1, seconds});
    ring(out, {pitch * 1.0015, 0.25, seconds / 2});
    ring(out, {pitch * 2, 0.12, seconds / 3});
    ring(out, {pitch * 3, 0.04, seconds / 5});
    // The second mode of a tooth that is held at one end.
    ring(out, {pitch * 6.27, 0.35 * layer.bright, seconds / 10});
    contact(out, {4000, 0.12 * layer.bright, 0.012}, random);
}

void marimba(Samples& out, const Layer& layer, Random& random) {
    const double pitch = layer.pitch.at(0);
    const double seconds = sustain(layer, 1.3);
    ring(out, {pitch, 1, seconds});
    ring(out, {pitch * 3.98, 0.6 * layer.bright, seconds / 4});
    ring(out, {pitch * 9.9, 0.16 * layer.bright, seconds / 12});
    contact(out, {900, 0.08, 0.02}, random);
}

void piano(Samples& out, const Layer& layer, Random& random) {
    sound(out, layer, random, {8, 0.12, 0.0002, 800, 1});
}

void harp(Samples& out, const Layer& layer, Random& random) {
    sound(out, layer, random, {3.8, 0.27, 0.00002, 1700, 0.4});
}

}  // namespace foley
