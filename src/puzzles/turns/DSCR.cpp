#include "puzzles/turns/DSCR.h"

#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"

namespace puzzles {

const engine::Registration<DSCR> kDSCR("DSCR");

void DSCR::describe(engine::Schema<DSCR>& schema) {
    describeDoor(schema);
    schema.required("Key", &DSCR::Key);
}

void DSCR::opened() {
    engine::setBoxCollider(*Key, true);
    min = 0;  // The box swings it the rest of the way.
}

}  // namespace puzzles
