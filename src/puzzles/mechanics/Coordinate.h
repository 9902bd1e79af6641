#pragma once

#include "engine/scene/SceneObject.h"

namespace puzzles {

/// One number of an object's pose. The last four are the raw numbers of its local rotation.
enum class Coordinate { LocalX, LocalY, LocalZ, WorldX, WorldY, WorldZ, TurnX, TurnY, TurnZ, TurnW };

float valueOf(const engine::SceneObject& object, Coordinate coordinate);
/// Leaves the other numbers as they are; a rotation is not normalised.
void setValue(engine::SceneObject& object, Coordinate coordinate, float value);

}  // namespace puzzles
