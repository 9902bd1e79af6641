#include "puzzles/mechanics/HingedDoor.h"

#include "engine/physics/Collider.h"

namespace puzzles {

void HingedDoor::update() {
    engine::Vec3 angles = object().localEuler();
    const float held = engine::clamp(angles[axis_], min, max);
    // A door at rest is left alone, so that the light on it is not baked again.
    if (held != angles[axis_]) {
        angles[axis_] = held;
        object().setLocalEuler(angles);
    }
    if (dOpened || held != min) return;
    engine::setBoxCollider(object(), false);
    dOpened = true;
    opened();
    Box->send("BoxOpen", 0);
}

void HingedDoor::onDrag() {
    if (!dOpened) drag_.follow(object(), axis_);
}

}  // namespace puzzles
