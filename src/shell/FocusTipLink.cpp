/*
 * Projects this object's position through the main camera in each update, so that the tip follows
 * when either the object or the camera moves.
 */
#include "shell/FocusTipLink.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace shell {

const engine::Registration<FocusTipLink> kFocusTipLink("FocusTipLink");

void FocusTipLink::describe(engine::Schema<FocusTipLink>& schema) {
    schema.required("tip", &FocusTipLink::tip);
}

void FocusTipLink::update() {
    tip->object().setPosition(world().mainCamera().worldToScreen(object().position()));
}

}  // namespace shell
