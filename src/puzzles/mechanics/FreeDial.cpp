/*
 * Lets go once the pointer is up, and otherwise gives an angle only while the ray meets the hit
 * area.
 */
#include "puzzles/mechanics/FreeDial.h"

#include "engine/input/Input.h"

namespace puzzles {

std::optional<float> FreeDial::followPointer() {
    if (!input().pointerHeld()) {
        grab_.letGo();
        return {};
    }
    if (aimDummy(world(), *dummyPointer, "MyHitArea") != Aim::OnHitArea) return {};
    return grab_.follow(dummyAngle(), discAngle());
}

}  // namespace puzzles
