#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace shell {

/// Holds a room still behind an overlay. It remembers what it switched off, and gives back just that:
/// a collider that the room itself switches meanwhile, on or off, stays as the room left it.
class RoomFreeze {
public:
    /// A second freeze adds what has been switched on since the first.
    void freeze(const engine::SceneObject& room);
    void restore();

private:
    /// A collider that the freeze switched off, with its count of switches just after.
    struct Held {
        engine::Ref<engine::Collider> collider;
        std::uint32_t switches;
    };

    void hold(engine::Collider& collider);
    /// Lets go of the colliders that the room has switched since they were held.
    void forgetSwitched();
    void holdBodies(bool held) const;

    std::vector<Held> CollidersInUse;
    std::vector<engine::Ref<engine::Body>> RigidsInUse;
};

}  // namespace shell
