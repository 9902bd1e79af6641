/*
 * Turns the pointer's place into dial angles. `aimDummy` points a helper at the spot that was hit,
 * `follow` makes the disc's angle out of the helper's, and `turnSince` measures steps across the
 * wrap.
 */
#include "puzzles/mechanics/DialGrab.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/visual/Camera.h"

namespace puzzles {

Aim aimDummy(const engine::World& world, engine::SceneObject& dummy, std::string_view hitArea) {
    const auto hit = world.physics().cast(world.mainCamera().rayThrough(world.input().pointer()));
    if (!hit) return Aim::Nothing;
    if (hit->object->name() != hitArea) return Aim::Elsewhere;
    dummy.setRotation(engine::lookRotation(hit->point - dummy.position()));
    return Aim::OnHitArea;
}

// From 350 to 10, the difference of -340 becomes 20.
float turnSince(float last, float now) {
    float turn = std::fmod(now - last, 360.0f);
    if (turn < -180) turn += 360;
    if (turn > 180) turn -= 360;
    return turn;
}

std::optional<float> DialGrab::follow(float pointerAngle, float discAngle) {
    // Grabbed with the pointer at 30 and the disc at 90, a pointer at 50 asks for 110.
    if (held_) return discStart_ + pointerAngle - pointerStart_;
    const bool whole = keep_ == Keep::WholeDegrees;
    pointerStart_ = whole ? std::nearbyint(pointerAngle) : pointerAngle;
    discStart_ = whole ? std::nearbyint(discAngle) : discAngle;
    held_ = true;
    return {};
}

}  // namespace puzzles
