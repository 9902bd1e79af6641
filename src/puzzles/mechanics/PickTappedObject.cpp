/*
 * Casts a ray from the main camera through the pointer and gives the object hit, or null.
 */
#include "puzzles/mechanics/PickTappedObject.h"

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Physics.h"
#include "engine/visual/Camera.h"

namespace puzzles {

engine::SceneObject* objectUnderPointer(const engine::World& world, float reach) {
    const auto hit = world.physics().cast(world.mainCamera().rayThrough(world.input().pointer()), reach);
    return hit ? hit->object : nullptr;
}

engine::SceneObject* pickTappedObject(const engine::World& world) {
    // Tested before the cast, so that a press on the UI does not pick what lies behind it.
    if (!world.input().pointerPressed() || world.pointers().pressedOnUi()) return nullptr;
    return objectUnderPointer(world);
}

}  // namespace puzzles
