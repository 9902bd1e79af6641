#include "shell/DontDestroy.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"

namespace shell {

const engine::Registration<DontDestroy> kDontDestroy("DontDestroy");

void DontDestroy::awake() {
    if (world().tagged("loader").size() <= 1) {
        world().keepAcrossScenes(object());
        return;
    }
    engine::SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    // Off at once, so that the copy is neither seen nor heard in the step that it has left.
    root->setActive(false);
    root->destroy();
}

}  // namespace shell
