/*
 * Each `follow` starts from the angles noted by `grab`, not from the current ones, so rounding
 * does not add up over a drag, and `grab` has to come first.
 */
#include "puzzles/mechanics/HingeAngleDrag.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {

void HingeAngleDrag::grab(const engine::SceneObject& object) {
    v3StartRot = object.localEuler();
    v2Axis = engine::Vec2(object.world()->mainCamera().worldToScreen(object.position()));
    fStartAngle = pointerAngle(object);
}

void HingeAngleDrag::follow(engine::SceneObject& object, Axis axis) const {
    engine::Vec3 angles = v3StartRot;
    // The pointer's angle grows clockwise, hence the minus: moving from straight up to the left, 0
    // to -90, adds 90.
    angles[axis] -= engine::toDegrees(pointerAngle(object) - fStartAngle);
    object.setLocalEuler(angles);
}

// In radians, clockwise from straight up.
float HingeAngleDrag::pointerAngle(const engine::SceneObject& object) const {
    const engine::Vec2 arm = object.world()->input().pointer() - v2Axis;
    return std::atan2(arm.x, arm.y);
}

}  // namespace puzzles
