#pragma once

namespace engine {

/// The player's ears.
struct Listener {
    float volume = 1;
    bool paused = false;
};

}  // namespace engine
