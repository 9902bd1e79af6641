#include "foley/Mix.h"

#include <algorithm>
#include <cmath>

#include "foley/Reverb.h"

namespace foley {
namespace {

using Channels = std::vector<Samples>;

constexpr double kCeiling = 0.8;  // Leaves room for the encoder's overshoot.
constexpr double kInaudible = 0.002;

/// The fades are quarter waves, so that a noise that overlaps itself in a loop keeps its power.
void applyEnvelope(Samples& samples, const Layer& layer) {
    const std::size_t attack = samplesIn(layer.attack);
    const std::size_t release = samplesIn(layer.release);
    const double keep = layer.decay > 0 ? decayPerSample(layer.decay) : 1;
    double left = 1;
    for (std::size_t i = 0; i < samples.size(); ++i, left *= keep) {
        double level = left * layer.shape.at(static_cast<double>(i) / samples.size());
        if (i < attack) level *= std::sin(kTurn / 4 * i / attack);
        if (samples.size() - i < release) level *= std::sin(kTurn / 4 * (samples.size() - i) / release);
        samples[i] *= level;
    }
}

void addHit(Channels& channels, const Layer& hit, Random& random) {
    Samples samples(samplesIn(hit.length));
    hit.voice(samples, hit, random);
    if (hit.below > 0) keepBelow(samples, hit.below);
    if (hit.above > 0) keepAbove(samples, hit.above);
    applyEnvelope(samples, hit);

    // Every voice is brought to one level first, so that gains compare between layers.
    const double level = fromDecibels(hit.gain) / std::max(loudest(samples, 0.03), 1e-12);
    const std::size_t start = samplesIn(hit.at);
    for (std::size_t side = 0; side < channels.size(); ++side) {
        Samples& channel = channels[side];
        const float share = level * std::sqrt(side == 0 ? 1 - hit.pan : 1 + hit.pan);
        channel.resize(std::max(channel.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) channel[start + i] += share * samples[i];
    }
}

void addLayer(Channels& channels, const Layer& layer) {
    Random random(layer.seed);
    double offset = 0;
    for (int i = 0; i < layer.times; ++i) {
        double progress = i / std::max(layer.times - 1, 1.);
        Layer hit = layer;
        if (layer.over > 0) {
            progress = random.unit();
            offset = progress * layer.over;
            hit.gain -= 14 * random.unit();
        }
        hit.at += offset;
        hit.gain += layer.fade * progress;
        hit.pitch = layer.pitch * std::exp2((layer.rise * progress + layer.vary * random.signedUnit()) / 12);
        addHit(channels, hit, random);
        offset += layer.every.at(progress);
    }
}

/// What rings on past the end is heard over the beginning, so the loop has no seam.
void wrap(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

double peakOf(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

void trimSilence(Samples& samples) {
    const double floor = peakOf(samples) * kInaudible;
    while (samples.size() > 1 && std::abs(samples.back()) < floor) samples.pop_back();
    applyEnvelope(samples, {.attack = 0, .release = samples.size() * 0.1 / kRate});
}

void setLoudness(Channels& channels, double decibels) {
    double factor = HUGE_VAL;
    for (const Samples& channel : channels) {
        // The ear, and a small speaker more so, makes little of the bass and much of the treble.
        Samples heard = channel;
        keepAbove(heard, 120);
        Filter treble(2000, 0.5);
        for (float& sample : heard) sample += 0.7 * treble(sample).high;
        factor = std::min({factor, fromDecibels(decibels) / loudest(heard, 0.2), kCeiling / peakOf(channel)});
    }
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= factor;
    }
}

}  // namespace

Channels mix(const Recipe& recipe) {
    Channels channels(recipe.stereo ? 2 : 1);
    for (const Layer& layer : recipe.layers) addLayer(channels, layer);
    for (Samples& channel : channels) channel.resize(channel.size() + samplesIn(recipe.roomSeconds));
    if (recipe.room > 0) addReverb(channels, recipe.room, recipe.roomSeconds);
    for (Samples& channel : channels) {
        keepAbove(channel, 25);
        if (recipe.loop > 0) {
            wrap(channel, samplesIn(recipe.loop));
        } else {
            trimSilence(channel);
            // The encoder smears an attack backwards; on the very first sample that would click.
            channel.insert(channel.begin(), samplesIn(0.004), 0);
        }
    }
    setLoudness(channels, recipe.loudness);
    return channels;
}

}  // namespace foley
