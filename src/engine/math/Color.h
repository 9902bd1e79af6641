/*
 * Holds a colour as four floats, with a blend and a few named constants that the compiler can work
 * out in advance.
 */
#pragma once

namespace engine {

/// A colour as an artist writes it: sRGB, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// The factor is not held within 0 to 1: black to white at 1.5 gives 1.5 in r, g and b.
constexpr Color lerp(Color from, Color to, float factor) {
    const auto mix = [factor](float a, float b) { return a + (b - a) * factor; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kYellow{1, 235 / 255.f, 4 / 255.f};

}  // namespace engine
