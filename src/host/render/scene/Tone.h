#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

// Between the colours that are written and shown, and the linear light that is computed with.
namespace host {

inline engine::Vec3 toLinear(engine::Color color) {
    const auto channel = [](float value) {
        return value <= 0.04045f ? std::max(value, 0.f) / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

inline engine::Vec4 toVector(engine::Color color) { return {color.r, color.g, color.b, color.a}; }

/// A film's answer to light, gamma included: deep shadows, and highlights that burn out gently.
inline engine::Vec3 develop(engine::Vec3 light) {
    return light * (6.2f * light + 0.55f) / (light * (6.2f * light + 2.0f) + 0.065f);
}

inline constexpr std::string_view kDevelopGlsl = R"(
    vec3 develop(vec3 light) {
        return light * (6.2 * light + 0.55) / (light * (6.2 * light + 2.0) + 0.065);
    }
    // Less than one step of the picture, against bands in slow gradients.
    float dither(vec2 pixel) { return (fract(dot(pixel, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0; }
)";

}  // namespace host
