/*
 * Looks up the main camera's object once, at the start, and on each update turns its own object
 * along the direction towards it.
 */
#include "puzzles/props/alwaysFaceCamera.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {

const engine::Registration<alwaysFaceCamera> kalwaysFaceCamera("alwaysFaceCamera");

void alwaysFaceCamera::start() { camera = world().mainCamera().object(); }

void alwaysFaceCamera::update() {
    object().setRotation(engine::lookRotation(camera->position() - object().position()));
}

}  // namespace puzzles
