/*
 * Counts a dial's turns from the angle that the pointer last asked for. `countTurn` uses up that
 * angle before `followPointer` replaces it, so the disc shows the count one frame behind the
 * pointer.
 */
#include "puzzles/mechanics/KeyedDial.h"

#include <cmath>

#include "engine/input/Input.h"

namespace puzzles {

bool KeyedDial::countTurn() {
    const float turn = turnSince(lastRotation, temper);
    // This sum is not clamped, unlike the count, so `letGo` can tell from it that the dial was
    // dragged past an end.
    lastRotation += turn;
    rotationDegreeCount = engine::clamp(rotationDegreeCount + turn, 0, limit_);
    // The exact comparison works because the clamp returns the limit itself.
    if (LockOpened || rotationDegreeCount != limit_) return false;
    LockOpened = true;
    return true;
}

bool KeyedDial::isHeld() const { return input().pointerHeld() && Key->isActive(); }

void KeyedDial::followPointer() {
    const Aim aim = aimDummy(world(), *dummyPointer, hitArea_);
    if (aim == Aim::Nothing) return;
    if (aim == Aim::Elsewhere) return grab_.letGo();
    const engine::Vec3 angles = disc->localEuler();
    const auto wanted = grab_.follow(dummyPointer->localEuler().y, angles.y);
    if (!wanted) return;
    temper = std::nearbyint(*wanted);
    if (!LockOpened) disc->setLocalEuler({angles.x, rotationDegreeCount, angles.z});
}

void KeyedDial::letGo() {
    // Without a grab there is nothing to snap, however often this is called.
    if (!grab_.held()) return;
    if (lastRotation < 0) SetToMin();
    if (lastRotation > snapFrom_) SetToMax();
    grab_.letGo();
}

void KeyedDial::setCount(float degrees) {
    temper = 0;
    rotationDegreeCount = lastRotation = degrees;
}

}  // namespace puzzles
