#pragma once

#include <cstdint>

namespace engine {

/// Logic always advances by this much, however long a frame takes to draw.
inline constexpr float kStepSeconds = 1.f / 60;

/// A count of steps. Time is kept in these so that it never drifts.
using Steps = std::int64_t;

/// The first count of steps that lasts at least `seconds`.
Steps stepsFor(float seconds);

/// Names a delayed call, to cancel it.
enum class CallId : std::uint64_t { None };

}  // namespace engine
