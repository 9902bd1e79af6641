#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Node;
class Reading;

/// A sound file. The engine knows its name and length; only the host reads its samples.
struct SoundFile {
    std::string name;  ///< "door/open" is sound/door/open.ogg.
    std::string path;
    float seconds = 0;
};

/// Null for no sound.
using Sound = std::shared_ptr<const SoundFile>;

void read(const Node& node, Reading& reading, Sound& sound);
std::string show(const Sound& sound);

/// Plays one clip at a time. It keeps game time, so it behaves the same with no audio device.
class AudioSource : public Component {
public:
    Sound clip;
    float volume = 1;
    bool loop = false;

    /// From the beginning.
    void play();
    void stop();
    bool isPlaying() const;

    static void describe(Schema<AudioSource>& schema);
};

inline void playSound(const SceneObject& object) { object.get<AudioSource>().play(); }

}  // namespace engine
