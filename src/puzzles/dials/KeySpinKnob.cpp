#include "puzzles/dials/KeySpinKnob.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<KeySpinKnob> kKeySpinKnob("KeySpinKnob");

void KeySpinKnob::describe(engine::Schema<KeySpinKnob>& schema) {
    schema.watch("Angle", &KeySpinKnob::Angle);
}

void KeySpinKnob::onDrag() {
    // The pointer's angle jumps by a turn on the knob's left, which must not throw it to the other stop.
    Angle = engine::angleBetween(0, drag_.angle(object()));
    ScreenAngleDrag::turn(object(), engine::clamp(Angle, 0, 95));
}

}  // namespace puzzles
