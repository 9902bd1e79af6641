#include "engine/time/Step.h"

#include <algorithm>
#include <cmath>

namespace engine {

Steps stepsFor(float seconds) {
    // The allowance keeps 0.3 s at 18 steps, though the float is a hair more than that.
    return static_cast<Steps>(std::ceil(std::max(seconds, 0.f) * 60.0 - 1e-3));
}

}  // namespace engine
