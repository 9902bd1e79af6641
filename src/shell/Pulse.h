#pragma once

#include <cmath>

#include "engine/time/Step.h"

namespace shell {

/// An opacity that falls from 1 to 0 in a second and rises again in the next, for ever.
class Pulse {
public:
    float alpha() const { return std::abs(1 - phase_); }
    void advance() { phase_ = std::fmod(phase_ + engine::kStepSeconds, 2.f); }

private:
    float phase_ = 0;
};

}  // namespace shell
