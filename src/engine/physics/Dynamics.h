#pragma once

#include <memory>

#include "engine/physics/Simulation.h"

namespace engine {

/// Decides which bodies fall in a step, and moves them. While none does, Bullet is not run at all.
class Dynamics {
public:
    std::vector<Impact> step(Stage& stage);

private:
    static void assignBodies(const Stage& stage);
    static bool falls(Body& body, Stage& stage);
    static bool disturbed(const Body& body, const Stage& stage);

    std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
