/*
 * Turns the handle about Z with the pointer's vertical movement. At travel.min it latches
 * boxPreOpened, joins the handle to the door and tells the box. From then on presses and drags do
 * nothing, and a release asks for no turn back.
 */
#include "puzzles/turns/HandleScript.h"

#include "boxlevels/Level_2.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"

namespace puzzles {
namespace {

/// Once ajar, the door cannot be pushed shut beyond this angle.
constexpr int kAjarAngle = 87;

}  // namespace

const engine::Registration<HandleScript> kHandleScript("HandleScript");

void HandleScript::describe(engine::Schema<HandleScript>& schema) {
    describeDrag(schema, "minZ", "maxZ");
    schema.required("Box", &HandleScript::Box).required("Door", &HandleScript::Door);
    schema.watch("boxPreOpened", &HandleScript::boxPreOpened);
}

void HandleScript::update() {
    // The flag is needed because the handle may rest at travel.min, and the opening must run once.
    if (!boxPreOpened && valueOf(Coordinate::TurnZ) == travel.min) {
        boxPreOpened = true;
        // Its rest pose means nothing under the new parent.
        restoreRotation = false;
        object().setParent(&*Door);
        engine::setBoxCollider(object(), false);
        Box->get<boxlevels::Level_2>().BoxPreOpen();
        // The door's collider is switched on half a second after BoxPreOpen() is called.
        callAfter(0.5f, &HandleScript::enableDoor);
    }
    turnBack(10);
}

void HandleScript::onPress() {
    if (!boxPreOpened) SprungHandle::onPress();
}

void HandleScript::onDrag() {
    if (!boxPreOpened) shift(Coordinate::TurnZ, takeMovement().y);
}

void HandleScript::enableDoor() {
    engine::setBoxCollider(*Door, true);
    // Sent by name, so the door's type need not be known here.
    Door->send("ApplyMaxValue", kAjarAngle);
}

}  // namespace puzzles
