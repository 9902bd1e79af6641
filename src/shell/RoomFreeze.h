#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace shell {

/// Holds a room still behind an overlay. It remembers what it switched off, and gives back just that.
class RoomFreeze {
public:
    /// A second freeze adds what has been switched on since the first.
    void freeze(const engine::SceneObject& room);
    void restore();

private:
    void hold(bool held) const;

    std::vector<engine::Ref<engine::Collider>> CollidersInUse;
    std::vector<engine::Ref<engine::Body>> RigidsInUse;
};

}  // namespace shell
