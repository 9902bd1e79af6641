#include "puzzles/mechanics/FreeDial.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"

namespace puzzles {

std::optional<float> FreeDial::followPointer() {
    if (!input().pointerHeld()) {
        mouseIsUp = true;
        return {};
    }
    const auto hit = world().physics().cast(world().mainCamera().rayThrough(input().pointer()));
    if (!hit || hit->object->name() != "MyHitArea") return {};
    dummyPointer->setRotation(engine::lookRotation(hit->point - dummyPointer->position()));
    if (!mouseIsUp) return discOffset + dummyAngle() - dummyOffset;
    dummyOffset = offsetOf(dummyAngle());
    discOffset = offsetOf(discAngle());
    mouseIsUp = false;
    return {};
}

}  // namespace puzzles
