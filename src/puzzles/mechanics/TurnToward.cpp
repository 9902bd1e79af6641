#include "puzzles/mechanics/TurnToward.h"

namespace puzzles {

void turnToward(engine::SceneObject& object, const engine::SceneObject& target, float fraction) {
    const engine::Vec3 way = target.position() - object.position();
    if (way.x == 0 && way.z == 0) return;
    const engine::Quat facing = engine::lookRotation({way.x, 0, way.z});
    // A thing that never comes to rest would have its light baked again and again.
    if (engine::samePose(object.rotation(), facing)) return;
    object.setRotation(engine::slerp(object.rotation(), facing, fraction));
}

}  // namespace puzzles
