#pragma once

#include "engine/scene/World.h"
#include "engine/sound/Listener.h"

namespace shell {

/// Throws the lever, and pauses or resumes all audio.
inline void throwSoundLever(engine::Component& owner, engine::SceneObject& lever, bool on) {
    owner.tween(lever).rotateTo({.x = on ? -30.0f : 30.0f}).time(0.1f).ease("easeInOutQuad");
    owner.world().listener().paused = !on;
}

}  // namespace shell
