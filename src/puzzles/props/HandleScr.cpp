/*
 * Calls HandleCheck on the DoorHandle of the Handle object when the trigger entered is named
 * exactly "end_point", and ignores other triggers.
 */
#include "puzzles/props/HandleScr.h"

#include "engine/data/Registration.h"
#include "rooms/DoorHandle.h"

namespace puzzles {

const engine::Registration<HandleScr> kHandleScr("HandleScr");

void HandleScr::describe(engine::Schema<HandleScr>& schema) { schema.required("Handle", &HandleScr::Handle); }

void HandleScr::onTriggerEnter(engine::SceneObject& other) {
    if (other.name() != "end_point") return;
    log("COLLISION");
    Handle->get<rooms::DoorHandle>().HandleCheck();
}

}  // namespace puzzles
