#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace host {

inline constexpr int kAudioRate = 44100;

/// Left and right samples in turn.
using Samples = std::vector<std::int16_t>;

/// The mixing desk, shared by the game's thread and the audio thread. SDL_mixer's own channels have no
/// pitch, and change volume in coarse jumps that click; here every change glides.
class Desk {
public:
    struct Level {
        std::uint64_t id;
        float gain;
    };

    void start(Level level, std::shared_ptr<const Samples> samples, float pitch, bool loop);
    /// Voices that are not listed fade out and end. While paused, all fade out and keep their place.
    void setLevels(std::span<const Level> levels, bool paused);

    void setStreamGain(float gain);
    bool streamIsSilent() const;

    /// `output` comes holding the stream at full volume, and leaves holding all that is heard.
    void mix(std::span<std::int16_t> output);

private:
    struct Fader {
        float now = 0;
        float target = 0;

        float next();
        bool silent() const { return now == 0 && target == 0; }
    };

    struct Voice {
        std::uint64_t id;
        std::shared_ptr<const Samples> samples;
        float pitch;
        bool loop;
        Fader fader;
        double frame = 0;
        bool ended = false;
    };

    void add(Voice& voice);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    Fader stream_;
    bool paused_ = false;
    std::vector<float> sum_;
};

}  // namespace host
