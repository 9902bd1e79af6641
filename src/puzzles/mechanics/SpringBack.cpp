/*
 * Covers a fixed fraction of the remaining way in each call, so the motion slows toward rest: at a
 * fraction of 0.1, 10 units left become 9, then 8.1. Such an approach only creeps closer, so the
 * last bit is a jump, made once `samePose` holds.
 */
#include "puzzles/mechanics/SpringBack.h"

#include "engine/time/Step.h"

namespace puzzles {

bool springBack(engine::SceneObject& object, engine::Quat restLocalRotation, float rate) {
    const engine::Quat next =
        engine::lerp(object.localRotation(), restLocalRotation, engine::kStepSeconds * rate);
    // Only the comparison uses the normalised rest; the object gets the rotation as it was given.
    const bool arrived = engine::samePose(next, engine::normalised(restLocalRotation));
    object.setLocalRotation(arrived ? restLocalRotation : next);
    return arrived;
}

bool springBack(engine::SceneObject& object, engine::Vec3 restLocalPosition, float rate) {
    const engine::Vec3 next =
        engine::lerp(object.localPosition(), restLocalPosition, engine::kStepSeconds * rate);
    const bool arrived = engine::samePose(next, restLocalPosition);
    object.setLocalPosition(arrived ? restLocalPosition : next);
    return arrived;
}

}  // namespace puzzles
