#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/sound/AudioSource.h"
#include "host/audio/Desk.h"

namespace host {

/// Makes a world's audio sources heard. Effects are decoded when first played; a long clip is music and
/// is streamed, one at a time and at its own pitch. Only one Mixer may exist at once.
class Mixer {
public:
    /// With no audio device the game is silent, and the first update logs one line.
    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Once a frame.
    void update(const engine::World& world);

private:
    struct Stream;

    /// Null when the file cannot be decoded.
    std::shared_ptr<const Samples> decoded(const engine::SoundFile& clip);
    /// `source` is null when there should be no music.
    void updateStream(const engine::AudioSource* source, float gain, bool paused);
    void noteFailure(const engine::SoundFile& clip);

    bool open_ = false;
    Desk desk_;
    std::unique_ptr<Stream> stream_;
    std::map<std::string, std::shared_ptr<const Samples>> effects_;
    int sceneCount_ = 0;
    std::uint64_t newestPlayback_ = 0;
    std::vector<std::string> problems_;  ///< Not logged yet.
};

}  // namespace host
