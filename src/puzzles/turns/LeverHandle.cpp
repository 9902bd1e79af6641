/*
 * Turns the lever about Z and, the first time it passes the threshold, calls the room's unFocus
 * and two seconds later its DoorOpen. doorOpened keeps this to one run, while doorPreOpened
 * separately disables presses, drags and releases.
 */
#include "puzzles/turns/LeverHandle.h"

#include "engine/data/Registration.h"
#include "rooms/Door_D1.h"

namespace puzzles {
namespace {

constexpr float kPulledBelow = -0.5f;

}  // namespace

const engine::Registration<LeverHandle> kLeverHandle("LeverHandle");

void LeverHandle::describe(engine::Schema<LeverHandle>& schema) {
    describeDrag(schema, "minZ", "maxZ");
    schema.required("Level", &LeverHandle::Level).field("doorPreOpened", &LeverHandle::doorPreOpened);
    schema.watch("doorOpened", &LeverHandle::doorOpened);
}

void LeverHandle::update() {
    // A turn of -0.4 does nothing yet, -0.6 opens the door.
    if (!doorOpened && valueOf(Coordinate::TurnZ) < kPulledBelow) {
        auto& room = Level->get<rooms::Door_D1>();
        room.unFocus();
        room.callAfter(2, [&room] { room.DoorOpen(); });
        doorOpened = true;
    }
    // Outside the condition, so the lever can still turn back after it has opened the door.
    turnBack(10);
}

void LeverHandle::onPress() {
    if (!doorPreOpened) SprungHandle::onPress();
}

void LeverHandle::onDrag() {
    if (!doorPreOpened) shift(Coordinate::TurnZ, -takeMovement().y, travel.ordered());
}

void LeverHandle::onRelease() {
    if (!doorPreOpened) restoreRotation = true;
}

}  // namespace puzzles
