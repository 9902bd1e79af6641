#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/sound/Sound.h"

namespace engine {

/// Plays one clip at a time. It keeps game time, so it behaves the same with no audio device.
class AudioSource : public Component {
public:
    /// One playing of a clip, as it was when it began.
    struct Playback {
        Sound clip;
        bool loop = false;
        float pitch = 1;
        std::uint64_t id = 0;  ///< No two are alike, whatever their sources.
    };

    // The volume may change while it plays; the others count from the next play().
    Sound clip;
    float volume = 1;
    bool loop = false;
    float pitch = 1;  ///< 2 is an octave higher, and half as long.
    /// Plays each time it becomes live.
    bool autoplay = false;

    /// From the beginning. Does nothing without a clip, while disabled or on an inactive object.
    void play();
    void stop();
    /// Also true while the listener's pause holds it.
    bool isPlaying() const;
    int playCount() const { return playCount_; }

    /// What was last started; it has no clip once stopped. It outlasts the clip's end, so that the host,
    /// which runs a little behind, neither misses a short sound nor cuts its tail.
    const Playback& playback() const { return playback_; }

    static void describe(Schema<AudioSource>& schema);

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    Steps now() const;

    Playback playback_;
    Steps end_ = 0;
    int playCount_ = 0;
};

inline void playSound(const SceneObject& object) { object.get<AudioSource>().play(); }

}  // namespace engine
