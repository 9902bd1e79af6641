#pragma once

#include <memory>
#include <string>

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

/// A sound's name, or nothing for no sound.
void read(const Node& node, Reading& reading, Sound& sound);
std::string show(const Sound& sound);

}  // namespace engine
