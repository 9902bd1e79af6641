#pragma once

#include "engine/scene/SceneObject.h"

namespace puzzles {

/// Turns an object, level, by that fraction of the way toward facing another. With the other straight
/// above or below, it keeps its heading.
void turnToward(engine::SceneObject& object, const engine::SceneObject& target, float fraction);

}  // namespace puzzles
