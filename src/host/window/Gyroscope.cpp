/*
 * Sums the gyroscope's turn rates into an attitude, and uses the accelerometer to pull it level
 * again. The constructor opens the first sensor of each kind; without a gyroscope `update` does
 * nothing.
 */
#include "host/window/Gyroscope.h"

#include <SDL.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace host {

using engine::Vec3;

namespace {

/// How fast the pull of gravity takes out the drift of summed turns, in radians a second at most.
constexpr float kLevelling = 2;
constexpr float kLongestInterval = 0.1f;

SDL_Sensor* openSensor(SDL_SensorType type) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == type) return SDL_SensorOpen(i);
    }
    return nullptr;
}

Vec3 reading(SDL_Sensor* sensor) {
    float values[3] = {};
    if (sensor) SDL_SensorGetData(sensor, values, 3);
    return {values[0], values[1], values[2]};
}

}  // namespace

Gyroscope::Gyroscope() {
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    turning_ = openSensor(SDL_SENSOR_GYRO);
    gravity_ = openSensor(SDL_SENSOR_ACCEL);
}

Gyroscope::~Gyroscope() { SDL_QuitSubSystem(SDL_INIT_SENSOR); }

void Gyroscope::update(engine::Quat& attitude) {
    if (!turning_) return;
    const std::uint64_t now = SDL_GetTicks64();
    // The last time starts at 0, so the first interval would be all the time that SDL has run. The
    // cap holds this, or a long pause, to 0.1 seconds of turning.
    const float seconds = std::min(static_cast<float>(now - lastMilliseconds_) / 1000, kLongestInterval);
    lastMilliseconds_ = now;

    // The world's up in the device's axes, the ones in which the sensors report.
    const Vec3 believedUp = glm::conjugate(attitude) * Vec3(0, 0, 1);
    // The cross product vanishes when measured and believed up agree, and otherwise turns the one
    // towards the other.
    const Vec3 rate =
        reading(turning_) + kLevelling * glm::cross(engine::normalised(reading(gravity_)), believedUp);
    // A small turn by a vector r is nearly the quaternion (1, r / 2), and normalising removes the
    // length that this adds. It stands on the right because the rate is in the device's axes.
    attitude = glm::normalize(attitude * engine::Quat(1, rate * seconds / 2.f));
}

}  // namespace host
