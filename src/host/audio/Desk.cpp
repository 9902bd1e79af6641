/*
 * Mixes pitched effects into a stream of 16-bit stereo. The game's thread starts voices and sets
 * target gains; mix() moves the faders toward them frame by frame, sums stream and voices as
 * floats, and bends the result back into 16 bits. One mutex guards the shared state: the public
 * methods lock it, and add() relies on mix() holding it.
 */
#include "host/audio/Desk.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr float kFullScale = 32767;
/// The share of the way to its target that a fader moves in one frame: most of it in 15 ms.
constexpr float kGlide = 1 / (0.005f * kAudioRate);

/// Bends the top fifth of the range, so that many sounds at once do not crackle.
std::int16_t limit(float sample) {
    // Up to 0.8 of full scale a sample passes unchanged. Above that tanh stays below 1, so the sum
    // cannot leave the 16-bit range: full scale itself comes out at 0.8 + 0.2 * tanh(1), about
    // 0.95.
    constexpr float kKnee = 0.8f * kFullScale;
    constexpr float kRoom = kFullScale - kKnee;
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    return static_cast<std::int16_t>(std::lrint(sample));
}

}  // namespace

float Desk::Fader::next() {
    // The last step snaps to the target, because silent() tests for exactly 0 and the glide alone
    // only draws nearer.
    now = std::abs(target - now) < 1e-4f ? target : now + (target - now) * kGlide;
    return now;
}

void Desk::start(Level level, std::shared_ptr<const Samples> samples, float pitch, bool loop) {
    const std::scoped_lock lock(mutex_);
    // A loop begins in mid-wave and has to fade in; any other sound must keep its attack.
    voices_.push_back({level.id, std::move(samples), pitch, loop, {loop ? 0 : level.gain, level.gain}});
}

void Desk::setLevels(std::span<const Level> levels, bool paused) {
    const std::scoped_lock lock(mutex_);
    paused_ = paused;
    for (Voice& voice : voices_) {
        const auto level = std::ranges::find(levels, voice.id, &Level::id);
        voice.fader.target = level == levels.end() || paused ? 0 : level->gain;
        // An unlisted voice is kept until its fade has reached 0, so it takes a later call to
        // remove it.
        if (level == levels.end() && voice.fader.silent()) voice.ended = true;
    }
    // Also removes the voices that add() ended when their samples ran out.
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
}

void Desk::setStreamGain(float gain) {
    const std::scoped_lock lock(mutex_);
    stream_.target = gain;
}

bool Desk::streamIsSilent() const {
    const std::scoped_lock lock(mutex_);
    return stream_.silent();
}

void Desk::mix(std::span<std::int16_t> output) {
    const std::scoped_lock lock(mutex_);
    sum_.resize(output.size());
    for (std::size_t i = 0; i < output.size(); i += 2) {
        const float gain = stream_.next();
        sum_[i] = output[i] * gain;
        sum_[i + 1] = output[i + 1] * gain;
    }
    for (Voice& voice : voices_) add(voice);
    std::ranges::transform(sum_, output.begin(), limit);
}

// Needs at least one frame of samples. Mixer starts no voice for an empty clip.
void Desk::add(Voice& voice) {
    const Samples& samples = *voice.samples;
    const std::size_t frames = samples.size() / 2;
    for (std::size_t i = 0; i < sum_.size() && !voice.ended; i += 2) {
        // Returns before the position moves on, so the voice resumes where it fell silent.
        if (paused_ && voice.fader.silent()) return;
        const float gain = voice.fader.next();
        const auto frame = static_cast<std::size_t>(voice.frame);
        // At position 10.25 the result is three quarters of frame 10 and one quarter of frame 11.
        // The last frame blends into frame 0, which joins a loop's ends.
        const std::size_t following = frame + 1 < frames ? frame + 1 : 0;
        const auto between = static_cast<float>(voice.frame - frame);
        for (const std::size_t side : {0, 1}) {
            const float from = samples[2 * frame + side];
            sum_[i + side] += gain * (from + (samples[2 * following + side] - from) * between);
        }
        voice.frame += voice.pitch;
        if (voice.frame >= frames) {
            // Keeps the overshoot: with 100 frames, 100.5 becomes 0.5, so a loop stays in time.
            voice.frame = std::fmod(voice.frame, frames);
            voice.ended = !voice.loop;
        }
    }
}

}  // namespace host
