/*
 * Turns a latch about TurnX by vertical dragging and springs it back until the box is ajar. With a
 * Level_4 box the latch itself triggers BoxPreOpen; with another box it only follows the lid's
 * state.
 */
#include "puzzles/turns/LockerDrag.h"

#include "boxlevels/Level_4.h"
#include "engine/data/Registration.h"
#include "puzzles/mechanics/LidState.h"

namespace puzzles {

const engine::Registration<LockerDrag> kLockerDrag("LockerDrag");

void LockerDrag::describe(engine::Schema<LockerDrag>& schema) {
    describeDrag(schema, "minY", "maxY");
    schema.required("Box", &LockerDrag::Box).field("lockActive", &LockerDrag::lockActive);
    // While the pointer is down, the way back is off: that says as much as a flag would.
    schema.watch("boxPreOpened", &LockerDrag::boxPreOpened).ignores({"mouseDown"});
}

void LockerDrag::update() {
    if (auto* compassBox = Box->tryGet<boxlevels::Level_4>()) {
        lockActive = compassBox->lockActive;
        // The margin of 0.01 counts as the end: with travel.min at -1, a value of -0.995 passes.
        // The flag keeps the call to a single one.
        if (!boxPreOpened && valueOf(Coordinate::TurnX) < travel.min + 0.01f) {
            compassBox->BoxPreOpen();
            boxPreOpened = true;
        }
    } else {
        boxPreOpened = lidStateOf(*Box).boxPreOpened;
    }
    if (!boxPreOpened) turnBack(5);
}

void LockerDrag::onDrag() {
    if (lockActive && !boxPreOpened) shift(Coordinate::TurnX, takeMovement().y);
}

}  // namespace puzzles
