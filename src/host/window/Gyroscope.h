#pragma once

#include <SDL_sensor.h>

#include <cstdint>

#include "engine/math/Math.h"

namespace host {

/// Follows how the device is held, where it has a sensor for that.
class Gyroscope {
public:
    Gyroscope();
    Gyroscope(const Gyroscope&) = delete;
    ~Gyroscope();

    /// Advances `attitude`, which turns the device's axes into those of a right-handed world with Z up.
    /// Without a sensor it is left alone.
    void update(engine::Quat& attitude);

private:
    SDL_Sensor* turning_ = nullptr;
    SDL_Sensor* gravity_ = nullptr;
    std::uint64_t lastMilliseconds_ = 0;
};

}  // namespace host
