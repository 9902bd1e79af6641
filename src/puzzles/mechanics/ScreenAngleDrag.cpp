/*
 * Measures the pointer's angle around a centre's point on the screen, and turns an object by what
 * is left after taking off the offset kept at the press.
 */
#include "puzzles/mechanics/ScreenAngleDrag.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {
namespace {

float angleOf(engine::Vec2 direction) { return engine::toDegrees(std::atan2(direction.y, direction.x)); }

}  // namespace

float pointerAngleAround(const engine::SceneObject& centre) {
    const engine::World& world = *centre.world();
    return angleOf(world.input().pointer() -
                   engine::Vec2(world.mainCamera().worldToScreen(centre.position())));
}

void ScreenAngleDrag::grab(const engine::SceneObject& centre, const engine::SceneObject& turned) {
    // With the pointer at 70 and the right axis at 30 the offset is 40, so a pointer at 100 asks
    // for 60.
    baseAngle = pointerAngleAround(centre) - angleOf(turned.right());
}

// Replaces the whole world rotation, so a tilt about X or Y is lost.
void ScreenAngleDrag::turn(engine::SceneObject& turned, float angle) {
    turned.setRotation(engine::rotationAbout(engine::kForward, angle));
}

}  // namespace puzzles
