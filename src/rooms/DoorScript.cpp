/*
 * Turns its object about engine::kUp by sideways pointer movement; boxPreOpened is tested on press
 * and on drag, so setting it in mid-drag stops the door.
 */
#include "rooms/DoorScript.h"

#include "engine/data/Registration.h"

namespace rooms {

const engine::Registration<DoorScript> kDoorScript("DoorScript");

void DoorScript::describe(engine::Schema<DoorScript>& schema) {
    schema.field("dragSpeed", &DoorScript::dragSpeed).field("boxPreOpened", &DoorScript::boxPreOpened);
}

void DoorScript::onPress() {
    if (!boxPreOpened) grab();
}

void DoorScript::onDrag() {
    if (!boxPreOpened) object().setEuler(object().euler() + engine::kUp * takeMovement().x);
}

}  // namespace rooms
