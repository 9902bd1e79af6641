/*
 * Converts seconds and decibels into sample counts and factors, measures loudness, reads curves
 * and filters buffers. Whatever counts in time counts at kRate. keepBelow and keepAbove each run
 * one Filter over the samples in place, so each result depends on the samples before it.
 */
#include "foley/Signal.h"

#include <algorithm>
#include <cmath>

namespace foley {

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double decayPerSample(double seconds) { return fromDecibels(-60 / (seconds * kRate)); }

double loudest(std::span<const float> samples, double seconds) {
    const std::size_t window = samplesIn(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The window slides: what leaves it is taken off again, so one pass is enough.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the whole window even if samples is shorter, so a brief sound measures quieter.
    // The window must hold at least one sample.
    return std::sqrt(most / window);
}

double Curve::at(double where) const {
    const double place = std::clamp(where, 0., 1.) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At 1 the index is the last point, which has no successor. For points 0, 10, 40, a where of
    // 0.75 gives place 1.5 and so 25.
    if (index + 1 == points.size()) return points.back();
    return points[index] + (points[index + 1] - points[index]) * (place - index);
}

Curve Curve::operator*(double factor) const {
    Curve scaled = *this;
    for (double& point : scaled.points) point *= factor;
    return scaled;
}

void Filter::tune(double hertz, double q) {
    // The tangent runs off to infinity at half of kRate; the cap keeps hertz well short of that.
    slope_ = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kRate);
    damping_ = 1 / q;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

void keepBelow(Samples& samples, double hertz) {
    Filter filter(hertz);
    for (float& sample : samples) sample = filter(sample).low;
}

void keepAbove(Samples& samples, double hertz) {
    Filter filter(hertz);
    for (float& sample : samples) sample = filter(sample).high;
}

}  // namespace foley
