#pragma once

#include "engine/scene/World.h"

namespace puzzles {

/// The object of the nearest collider under the primary pointer, if there is one within reach.
engine::SceneObject* objectUnderPointer(const engine::World& world, float reach = 100);

/// The same, only in a frame in which the pointer went down, and not on the UI. It is the object that
/// was hit, not the first of its name, so that a namesake elsewhere cannot take the press.
engine::SceneObject* pickTappedObject(const engine::World& world);

}  // namespace puzzles
