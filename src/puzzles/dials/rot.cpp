/*
 * Adds up the mouse's movements into a point, and on each update puts `Obj` at `Radius` from
 * `Parent` in the direction of that point. No press is needed.
 */
#include "puzzles/dials/rot.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"

namespace puzzles {
namespace {

constexpr float kReach = 5;

}  // namespace

const engine::Registration<rot> kRot("rot");

void rot::describe(engine::Schema<rot>& schema) {
    schema.required("Parent", &rot::Parent).required("Obj", &rot::Obj).field("Radius", &rot::Radius);
}

void rot::update() {
    // The limit is about the world's origin, not about `Parent`. It keeps the point from running
    // far off, so a reversed movement soon takes effect.
    MouseMatrix.x = engine::clamp(MouseMatrix.x + input().axis("Mouse X"), -kReach, kReach);
    MouseMatrix.y = engine::clamp(MouseMatrix.y + input().axis("Mouse Y"), -kReach, kReach);
    const engine::Vec2 centre(Parent->position());
    const engine::Vec2 offset = MouseMatrix - centre;
    // An offset of (3, 4) has length 5, so a Radius of 10 scales it to (6, 8).
    const float distance = glm::length(offset);
    // The very centre has no direction, so there the knob stays on it.
    const engine::Vec2 reach =
        distance == 0 ? engine::Vec2(0) : offset * (static_cast<float>(Radius) / distance);
    Obj->setPosition({centre + reach, Obj->position().z});
}

}  // namespace puzzles
