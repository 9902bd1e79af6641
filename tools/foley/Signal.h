#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace foley {

inline constexpr int kRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;
/// Partials above this are left out, so that nothing aliases.
inline constexpr double kHighestHertz = 17000;

using Samples = std::vector<float>;

std::size_t samplesIn(double seconds);
double fromDecibels(double decibels);
/// The factor per sample that loses 60 dB in that time.
double decayPerSample(double seconds);
/// The root mean square of the loudest stretch of that length.
double loudest(std::span<const float> samples, double seconds);

/// The same numbers on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double unit() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state_ >> 11) * 0x1p-53;
    }
    /// In [-1, 1).
    double signedUnit() { return 2 * unit() - 1; }

private:
    std::uint64_t state_;
};

/// Values spread evenly from 0 to 1 and joined by straight lines.
struct Curve {
    std::vector<double> points;

    double at(double where) const;
    Curve operator*(double factor) const;
};

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double hertz, double q = 0.707) { tune(hertz, q); }
    void tune(double hertz, double q);

    Output operator()(double in) {
        const double high = (in - (damping_ + slope_) * first_ - second_) * scale_;
        const double band = slope_ * high + first_;
        const double low = slope_ * band + second_;
        first_ = slope_ * high + band;
        second_ = slope_ * band + low;
        return {low, band * damping_, high};
    }

private:
    double slope_, damping_, scale_;
    double first_ = 0, second_ = 0;
};

void keepBelow(Samples& samples, double hertz);
void keepAbove(Samples& samples, double hertz);

}  // namespace foley
