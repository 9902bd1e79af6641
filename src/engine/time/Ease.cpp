/*
 * Builds the easing curves from a few base functions that run from 0 to 1. The templates mirror a
 * base to get its "out" and "inOut" forms, and easeNamed() looks the results up in a table.
 */
#include "engine/time/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

float linear(float t) { return t; }
float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float sine(float t) { return 1 - std::cos(t * kPi / 2); }
// 2^10 is 1024, so taking off 1 and dividing by 1023 gives 0 at the start and 1 at the end.
float expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

template <Ease In>
float out(float t) {
    return 1 - In(1 - t);
}

// inOut<quad> gives 0.125 at 0.25 and 0.875 at 0.75; the halves meet at 0.5.
template <Ease In>
float inOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", linear},
    {"easeInQuad", quad},
    {"easeOutQuad", out<quad>},
    {"easeInOutQuad", inOut<quad>},
    {"easeInCubic", cubic},
    {"easeOutCubic", out<cubic>},
    {"easeInOutCubic", inOut<cubic>},
    {"easeInSine", sine},
    {"easeOutSine", out<sine>},
    {"easeInOutSine", inOut<sine>},
    {"easeInExpo", expo},
    {"easeOutExpo", out<expo>},
    {"easeInOutExpo", inOut<expo>},
};

}  // namespace

Ease easeNamed(std::string_view name) {
    for (const auto& [known, ease] : kEases) {
        if (known == name) return ease;
    }
    return nullptr;
}

Ease defaultEase() { return out<expo>; }

}  // namespace engine
