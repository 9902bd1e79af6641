#pragma once

#include "engine/math/Math.h"

namespace engine {

class SceneObject;
class World;

/// Turns each finger's presses, moves and releases into events on the objects under it.
class PointerRouter {
public:
    /// The object that a press at this pixel would land on: a UI element that takes hits, else the
    /// nearest collider, else none.
    static SceneObject* objectAt(const World& world, Vec2 pixel);

    void step(World& world);
};

}  // namespace engine
