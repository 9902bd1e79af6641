#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace puzzles {

/// Whether a panel or a cut-scene keeps the player from acting.
inline bool inputBlocked(const engine::World& world) {
    return world.named("BLOCKER").get<engine::BoxCollider>().enabled();
}

}  // namespace puzzles
