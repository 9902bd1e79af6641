/*
 * Turns the magnet toward `Arrow` on each update, held or not, in proportion to frame time. The
 * header's drag bounds keep its height at 2.
 */
#include "puzzles/drags/MagneDragOnPlane.h"

#include "engine/data/Registration.h"
#include "puzzles/mechanics/TurnToward.h"

namespace puzzles {

const engine::Registration<MagneDragOnPlane> kMagneDragOnPlane("MagneDragOnPlane");

void MagneDragOnPlane::describe(engine::Schema<MagneDragOnPlane>& schema) {
    schema.required("Arrow", &MagneDragOnPlane::Arrow);
}

void MagneDragOnPlane::update() { turnToward(object(), *Arrow, frameTime() * 10); }

}  // namespace puzzles
