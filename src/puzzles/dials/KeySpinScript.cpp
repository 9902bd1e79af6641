#include "puzzles/dials/KeySpinScript.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace puzzles {
namespace {

int notchAt(float degrees) { return static_cast<int>(degrees / 45); }

}  // namespace

const engine::Registration<KeySpinScript> kKeySpinScript("KeySpinScript");

void KeySpinScript::describe(engine::Schema<KeySpinScript>& schema) {
    describeDial(schema);
    schema.required("base", &KeySpinScript::base);
}

void KeySpinScript::update() {
    const int notch = notchAt(rotationDegreeCount);
    if (countTurn()) base->send("LockOpened");
    if (!LockOpened && notch != notchAt(rotationDegreeCount)) {
        if (auto* click = object().tryGet<engine::AudioSource>()) click->play();
    }
    if (!isHeld()) return letGo();
    followPointer();
}

}  // namespace puzzles
