#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/visual/Scatter.h"

// Noise that repeats at every whole number of `at`. `cells` is how many bumps lie between.
namespace host {

inline int wrapped(int value, int period) { return (value % period + period) % period; }

inline float smoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// From -1 to 1.
inline float noise(engine::Vec2 at, glm::ivec2 cells, int seed) {
    const float x = at.x * cells.x, y = at.y * cells.y;
    const float left = std::floor(x), bottom = std::floor(y);
    const int x0 = wrapped(static_cast<int>(left), cells.x), x1 = x0 + 1 == cells.x ? 0 : x0 + 1;
    const int y0 = wrapped(static_cast<int>(bottom), cells.y), y1 = y0 + 1 == cells.y ? 0 : y0 + 1;
    const float across = smoothStep(0, 1, x - left);
    const auto row = [&](int which) {
        const float first = engine::scatter(x0, which, seed);
        return first + (engine::scatter(x1, which, seed) - first) * across;
    };
    const float lower = row(y0);
    return 2 * (lower + (row(y1) - lower) * smoothStep(0, 1, y - bottom)) - 1;
}

/// Layers of noise, each twice as fine as the last and weaker by `fading`. Mostly within -0.6 to 0.6.
inline float clouds(engine::Vec2 at, glm::ivec2 cells, int layers, int seed, float fading = 0.55f) {
    float sum = 0, total = 0, weight = 1;
    for (int layer = 0; layer < layers; ++layer, cells *= 2, weight *= fading) {
        // The shift keeps the layers' grids from lining up.
        sum += weight * noise(at + 0.137f * layer, cells, seed + 101 * layer);
        total += weight;
    }
    return sum / total;
}

/// How far `at` lies from the nearest border between scattered cells, in cells.
inline float crackle(engine::Vec2 at, int cells, int seed) {
    const engine::Vec2 place = at * static_cast<float>(cells);
    float nearest = 9, second = 9;
    for (int i = 0; i < 9; ++i) {
        const int x = static_cast<int>(std::floor(place.x)) + i % 3 - 1;
        const int y = static_cast<int>(std::floor(place.y)) + i / 3 - 1;
        const int cell = wrapped(x, cells) + cells * wrapped(y, cells);
        const engine::Vec2 centre(x + engine::scatter(cell, 0, seed), y + engine::scatter(cell, 1, seed));
        const float distance = glm::distance(centre, place);
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return second - nearest;
}

}  // namespace host
