#include "puzzles/turns/SafeBoxDoor.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<SafeBoxDoor> kSafeBoxDoor("SafeBoxDoor");

void SafeBoxDoor::opened() {
    setEnabled(false);  // The box swings it on, past its limit.
}

}  // namespace puzzles
