#pragma once

#include <cstdint>

namespace engine {

/// A number in [0, 1) that looks random, and is the same whenever the arguments are.
constexpr float scatter(std::int64_t a, std::int64_t b = 0, std::int64_t c = 0) {
    auto bits = static_cast<std::uint32_t>(a * 0x2c1b3c6d + b * 0x297a2d39 + c * 0x632be5ab + 0x1b873593);
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

}  // namespace engine
