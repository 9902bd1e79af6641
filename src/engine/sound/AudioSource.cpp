/*
 * Tracks one playing clip by arithmetic on game time. play() copies the settings and works out the
 * end step, and isPlaying() compares that end with the clock. The clock is the world's steps less
 * the listener's paused ones, so a pause holds every source without touching any of them.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/Listener.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

const Registration<AudioSource> kAudioSource("AudioSource");

}  // namespace

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume);
    schema.field("loop", &AudioSource::loop).field("pitch", &AudioSource::pitch);
    schema.field("autoplay", &AudioSource::autoplay);
    schema.watch("isPlaying", &AudioSource::isPlaying).watch("playCount", &AudioSource::playCount);
    schema.method("play", &AudioSource::play).method("stop", &AudioSource::stop);
    schema.check([](const AudioSource& source, const Node& node) {
        if (source.volume < 0 || source.volume > 1) node.fail("a volume lies between 0 and 1");
        if (source.pitch < kLowestPitch || source.pitch > kHighestPitch) {
            node.fail("a pitch lies between 0.25 and 4");
        }
    });
}

void AudioSource::play() {
    // Not isLive(): a neighbour that wakes first may already ask for the sound.
    if (!clip || !enabled() || !object().isActive()) return;
    static std::uint64_t lastId = 0;
    // The counter is shared by all sources, so starting the same clip again still gives a Playback
    // that differs from the last.
    playback_ = {clip, loop, std::clamp(pitch, kLowestPitch, kHighestPitch), ++lastId};
    // A 3 s clip at pitch 2 lasts 1.5 s and so ends 90 steps from now. The clamp also keeps a
    // pitch of 0, set by code after loading, from dividing by zero.
    end_ = now() + stepsFor(clip->seconds / playback_.pitch);
    ++playCount_;
    ++world().listener().timesPlayed[clip->name];
}

void AudioSource::stop() { playback_ = {}; }

bool AudioSource::isPlaying() const { return playback_.clip && (playback_.loop || now() < end_); }

void AudioSource::onEnable() {
    if (autoplay) play();
}

Steps AudioSource::now() const { return world().steps() - world().listener().pausedSteps; }

}  // namespace engine
