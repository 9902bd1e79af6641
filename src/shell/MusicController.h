#pragma once

#include <vector>

#include "engine/sound/AudioSource.h"

namespace shell {

/// The music, on the loader's audio source.
class MusicController : public engine::Component {
public:
    /// Track 0 is the menu's.
    std::vector<engine::Sound> StageMusic;
    int currentTrack = 0;

    /// Sets the clip, and neither starts nor stops it.
    void ChangeMusic(int musId);
    /// True fades out and stops; false starts and fades in.
    void MusicFadeControl(bool fade);

    /// Muted music goes on playing and fading, unheard.
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    static void describe(engine::Schema<MusicController>& schema);

private:
    static constexpr float kFullVolume = 0.12f;

    engine::AudioSource& source() const { return object().get<engine::AudioSource>(); }
    void setVolume(float volume);
    engine::Routine fadeIn();
    engine::Routine fadeOut();

    float volume_ = kFullVolume;
    bool muted_ = false;
};

}  // namespace shell
