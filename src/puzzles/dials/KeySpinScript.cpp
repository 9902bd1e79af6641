/*
 * Counts the winding of a key and sends "LockOpened" to `base` when countTurn returns true. Until
 * the lock is open it clicks at notches of 45 degrees. Counting and clicking come before the check
 * for a held key, so they do not depend on it.
 */
#include "puzzles/dials/KeySpinScript.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/Notch.h"

namespace puzzles {

const engine::Registration<KeySpinScript> kKeySpinScript("KeySpinScript");

void KeySpinScript::describe(engine::Schema<KeySpinScript>& schema) {
    describeDial(schema);
    schema.required("base", &KeySpinScript::base);
}

void KeySpinScript::update() {
    const float before = rotationDegreeCount;
    if (countTurn()) base->send("LockOpened");
    if (!LockOpened && crossesNotch(before, rotationDegreeCount, 45)) {
        if (auto* click = object().tryGet<engine::AudioSource>()) click->play();
    }
    if (!isHeld()) return letGo();
    followPointer();
}

}  // namespace puzzles
