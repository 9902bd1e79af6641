#pragma once

#include "engine/scene/SceneObject.h"

namespace puzzles {

/// How far a box has been opened.
struct LidState {
    bool boxPreOpened = false;
    bool boxOpened = false;
};

/// That of the box "b1", "b2", "b3" or "b5". Any other counts as shut.
LidState lidStateOf(const engine::SceneObject& box);

}  // namespace puzzles
