#pragma once

#include "engine/scene/SceneObject.h"

// One frame of easing back to a rest pose, at `rate` per second. Each tells whether the object has
// arrived, and then leaves it exactly at rest.
namespace puzzles {

bool springBack(engine::SceneObject& object, engine::Quat restLocalRotation, float rate);
bool springBack(engine::SceneObject& object, engine::Vec3 restLocalPosition, float rate);

}  // namespace puzzles
