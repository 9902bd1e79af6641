#include "foley/Reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace foley {
namespace {

// Lengths in samples. They share no factor, so their echoes never line up.
constexpr std::array kPaths{809, 1009, 1213, 1453, 1721, 2027, 2333, 2711};
constexpr std::array kDiffusers{113, 163, 277, 421};

class Delay {
public:
    explicit Delay(std::size_t length) : line_(length) {}

    float front() const { return line_[at_]; }
    void push(float sample) {
        line_[at_] = sample;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    Samples line_;
    std::size_t at_ = 0;
};

/// Smears each click in time and leaves its colour alone.
void diffuse(Samples& samples) {
    for (const int length : kDiffusers) {
        Delay delay(length);
        for (float& sample : samples) {
            const float stored = sample + 0.65f * delay.front();
            sample = delay.front() - 0.65f * stored;
            delay.push(stored);
        }
    }
}

/// Shares every path's sound among all of them, and keeps the energy (a Hadamard transform).
void scatter(std::array<float, kPaths.size()>& paths) {
    for (std::size_t span = 1; span < paths.size(); span *= 2) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (i & span) continue;
            const float a = paths[i], b = paths[i + span];
            paths[i] = (a + b) / std::numbers::sqrt2_v<float>;
            paths[i + span] = (a - b) / std::numbers::sqrt2_v<float>;
        }
    }
}

}  // namespace

void addReverb(std::vector<Samples>& channels, double share, double seconds) {
    Samples source(channels[0].size());
    for (const Samples& channel : channels) {
        for (std::size_t i = 0; i < source.size(); ++i) source[i] += channel[i] / channels.size();
    }
    keepAbove(source, 140);
    keepBelow(source, 7000);
    diffuse(source);

    const double size = std::clamp(seconds, 0.6, 2.);
    std::vector<Delay> delays;
    std::array<float, kPaths.size()> keep, dulled{}, paths;
    for (std::size_t p = 0; p < kPaths.size(); ++p) {
        const auto length = static_cast<std::size_t>(kPaths[p] * size) | 1;
        delays.emplace_back(length);
        keep[p] = std::pow(decayPerSample(seconds), length);
    }

    // A longer ring gathers more energy; this makes `share` mean the same for any.
    const float level = share * std::sqrt(1 - keep[3] * keep[3]) * 0.6;
    for (std::size_t i = 0; i < source.size(); ++i) {
        for (std::size_t p = 0; p < paths.size(); ++p) {
            dulled[p] += 0.6f * (delays[p].front() - dulled[p]);
            paths[p] = dulled[p] * keep[p];
            channels[p % channels.size()][i] += level * (p & 2 ? dulled[p] : -dulled[p]);
        }
        scatter(paths);
        for (std::size_t p = 0; p < paths.size(); ++p) delays[p].push(paths[p] + source[i]);
    }
}

}  // namespace foley
