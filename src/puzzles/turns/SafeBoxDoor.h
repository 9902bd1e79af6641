/*
 * Sets up a HingedDoor with HingeAngleDrag::Z that disables itself when opened() is called.
 */
#pragma once

#include "puzzles/mechanics/HingedDoor.h"

namespace puzzles {

/// The steel safe's door.
class SafeBoxDoor : public HingedDoor {
public:
    SafeBoxDoor() : HingedDoor(HingeAngleDrag::Z) {}

    static void describe(engine::Schema<SafeBoxDoor>& schema) { describeDoor(schema); }

private:
    void opened() override;
};

}  // namespace puzzles
