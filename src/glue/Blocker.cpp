/*
 * Writes the collider's state afresh from inPlay() in each late update, so it keeps none of its
 * own.
 */
#include "glue/Blocker.h"

#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "shell/ImageFade.h"

namespace glue {

const engine::Registration<Blocker> kBlocker("Blocker");

void Blocker::lateUpdate() { engine::setBoxCollider(object(), !shell::gui(world()).inPlay()); }

}  // namespace glue
