#pragma once

#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

// Reaches the orbit camera by message until its class is here.
namespace shell::camera {

struct Link {
    engine::World* world = nullptr;
    bool ItemDrag = false;

    void unFocusCamera() const { world->mainCamera().object().send("unFocusCamera"); }
    void LevelEnd(bool value) const { world->mainCamera().object().send("LevelEnd", value); }
};

inline Link& orbitCamera(engine::World& world) {
    world.runState<Link>().world = &world;
    return world.runState<Link>();
}

}  // namespace shell::camera
