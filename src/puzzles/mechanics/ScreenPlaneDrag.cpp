/*
 * Drags an object in world space by projecting the pointer back at a fixed depth.
 */
#include "puzzles/mechanics/ScreenPlaneDrag.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {

void ScreenPlaneDrag::grab(const engine::SceneObject& object) {
    screenPoint = object.world()->mainCamera().worldToScreen(object.position());
    // Needs `screenPoint` from the line above, as `pointerIn` reads its depth.
    offset = object.position() - pointerIn(*object.world());
}

void ScreenPlaneDrag::follow(engine::SceneObject& object, engine::Vec3 low, engine::Vec3 high) const {
    // Each axis is clamped by itself, so an object held at one face still slides along it.
    object.setPosition(glm::clamp(pointerIn(*object.world()) + offset, low, high));
}

engine::Vec3 ScreenPlaneDrag::pointerIn(const engine::World& world) const {
    return world.mainCamera().screenToWorld({world.input().pointer(), screenPoint.z});
}

}  // namespace puzzles
