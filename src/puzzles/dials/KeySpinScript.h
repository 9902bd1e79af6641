#pragma once

#include "puzzles/mechanics/KeyedDial.h"

namespace puzzles {

/// A key that is turned in its lock over "KeyHitArea", and sends "LockOpened" to `base` after three
/// quarters of a turn. If its object has a sound, it clicks with it as it goes.
class KeySpinScript : public KeyedDial {
public:
    KeySpinScript() : KeyedDial("KeyHitArea", 270, 269) {}

    static void describe(engine::Schema<KeySpinScript>& schema);

private:
    void update() override;

    Object base;
};

}  // namespace puzzles
