/*
 * Loads the scene named in its required data field when the bound method `follow` is called.
 */
#include "prototype/SceneLink.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"

namespace prototype {

const engine::Registration<SceneLink> kSceneLink("SceneLink");

void SceneLink::describe(engine::Schema<SceneLink>& schema) {
    schema.required("scene", &SceneLink::scene).method("follow", &SceneLink::follow);
}

void SceneLink::follow() { world().loadScene(scene); }

}  // namespace prototype
