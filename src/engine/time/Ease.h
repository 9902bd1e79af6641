#pragma once

#include <string_view>

namespace engine {

/// Maps the elapsed share of a motion, 0 to 1, to the share of the way that is done.
using Ease = float (*)(float);

/// Null for an unknown name. Known are "linear", and "easeIn", "easeOut" or "easeInOut" followed by
/// "Quad", "Cubic", "Sine" or "Expo".
Ease easeNamed(std::string_view name);

/// "easeOutExpo".
Ease defaultEase();

}  // namespace engine
