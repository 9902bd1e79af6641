#include "puzzles/mechanics/KeyedDial.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {

bool KeyedDial::countTurn() {
    const float turn = engine::angleBetween(lastRotation, temper);
    lastRotation += turn;
    rotationDegreeCount = engine::clamp(rotationDegreeCount + turn, 0, limit_);
    if (LockOpened || rotationDegreeCount != limit_) return false;
    LockOpened = true;
    return true;
}

bool KeyedDial::isHeld() const { return input().pointerHeld() && Key->isActive(); }

void KeyedDial::followPointer() {
    const auto hit = world().physics().cast(world().mainCamera().rayThrough(input().pointer()));
    if (!hit) return;
    if (hit->object->name() != hitArea_) {
        mouseIsUp = true;
        return;
    }
    dummyPointer->setRotation(engine::lookRotation(hit->point - dummyPointer->position()));
    const float pointerAngle = dummyPointer->localEuler().y;
    const engine::Vec3 angles = disc->localEuler();
    if (mouseIsUp) {
        dummyOffset = std::nearbyint(pointerAngle);
        discOffset = std::nearbyint(angles.y);
        mouseIsUp = false;
        return;
    }
    temper = std::nearbyint(discOffset + pointerAngle - dummyOffset);
    if (!LockOpened) disc->setLocalEuler({angles.x, rotationDegreeCount, angles.z});
}

void KeyedDial::letGo() {
    if (mouseIsUp) return;
    if (lastRotation < 0) setCount(0);
    if (lastRotation > snapFrom_) setCount(limit_);
    mouseIsUp = true;
}

void KeyedDial::setCount(float degrees) {
    temper = 0;
    rotationDegreeCount = lastRotation = degrees;
}

}  // namespace puzzles
