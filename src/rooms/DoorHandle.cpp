/*
 * Turns a handle about TurnZ by vertical dragging and swings it back through turnBack.
 * HandleCheck, at the end of the travel, passes "DoorPreOpen" to the room if the lock is open.
 * Once doorPreOpened is set, pointer input is ignored.
 */
#include "rooms/DoorHandle.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace rooms {
namespace {

/// Elsewhere the handle only turns; those doors open by other means.
constexpr std::string_view kRoomsOpenedByHandle[] = {"L1", "L2", "L3", "L5"};

}  // namespace

const engine::Registration<DoorHandle> kDoorHandle("DoorHandle");

void DoorHandle::describe(engine::Schema<DoorHandle>& schema) {
    describeDrag(schema, "minZ", "maxZ");
    schema.required("Level", &DoorHandle::Level).field("lockOpened", &DoorHandle::lockOpened);
    schema.watch("doorPreOpened", &DoorHandle::doorPreOpened).method("LockOpened", &DoorHandle::LockOpened);
}

void DoorHandle::update() { turnBack(10); }

void DoorHandle::onPress() {
    if (!doorPreOpened) SprungHandle::onPress();
}

void DoorHandle::onDrag() {
    if (doorPreOpened) return;
    shift(puzzles::Coordinate::TurnZ, -takeMovement().y);
    restoreRotation = false;
}

void DoorHandle::onRelease() {
    // If the door went ajar in mid-drag, HandleCheck has already set restoreRotation.
    if (!doorPreOpened) restoreRotation = true;
}

void DoorHandle::HandleCheck() {
    if (doorPreOpened || std::ranges::count(kRoomsOpenedByHandle, Level->name()) == 0) return;
    if (lockOpened) Level->send("DoorPreOpen");
    // With the lock open the handle swings back without waiting for the release; with it shut,
    // onRelease starts the return.
    restoreRotation = lockOpened;
}

void DoorHandle::LockOpened() {
    lockOpened = true;
    engine::playSound(object());
}

}  // namespace rooms
