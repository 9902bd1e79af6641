#pragma once

#include <map>
#include <string>

#include "engine/time/Step.h"

namespace engine {

/// The player's ears.
struct Listener {
    float volume = 1;
    /// Holds every sound where it is.
    bool paused = false;

    /// The steps that have passed while it was paused. Sounds run on the world's clock less these.
    Steps pausedSteps = 0;
    /// How often each sound has been started in this run, by name, for tests to watch.
    std::map<std::string, int, std::less<>> timesPlayed;

    /// The world calls it once a step.
    void step() { pausedSteps += paused; }
};

}  // namespace engine
