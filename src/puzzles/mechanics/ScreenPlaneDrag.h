#pragma once

#include "engine/scene/SceneObject.h"

namespace puzzles {

/// Keeps the grabbed point of an object under the pointer, at the depth that it had when pressed.
class ScreenPlaneDrag {
public:
    void grab(const engine::SceneObject& object);
    /// Moves it as near to the pointer as the world box from `low` to `high` allows.
    void follow(engine::SceneObject& object, engine::Vec3 low, engine::Vec3 high) const;

private:
    engine::Vec3 pointerIn(const engine::World& world) const;

    engine::Vec3 screenPoint{0};
    engine::Vec3 offset{0};
};

}  // namespace puzzles
