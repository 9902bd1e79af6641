/*
 * Turns objects after the pointer's angle around them, and offers a clamp for angles that may
 * cross 0. One component eases toward the pointer while held; the other sets its turn directly,
 * relative to the angle stored when it was pressed.
 */
#include "prototype/gadgets/Turners.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/data/Registration.h"
#include "puzzles/mechanics/Coordinate.h"

namespace prototype {

const engine::Registration<ObjectRotate> kObjectRotate("ObjectRotate");
const engine::Registration<SpinDrag> kSpinDrag("SpinDrag");
const engine::Registration<Clamper> kClamper("Clamper");

void ObjectRotate::update() {
    if (!mdown) return;
    const auto goal = engine::rotationAbout(engine::kForward, puzzles::pointerAngleAround(object()) - 90);
    // Each frame covers a part of the turn that is left, 6 percent for a frame of 0.02 seconds, so
    // the motion slows as it nears the goal.
    object().setRotation(engine::lerp(object().rotation(), goal, frameTime() * 3));
}

void SpinDrag::onDrag() {
    // A pointer below the object counts as level with it.
    const float around = puzzles::pointerAngleAround(object());
    // Below the object, the nearer level side is taken: -120 becomes 180 and -30 becomes 0.
    const float angle = (around >= 0 ? around : around < -90 ? 180 : 0) - drag_.baseAngle;
    log(fmt::format("ang1 : {}", angle));

    const float yaw = object().euler().y;
    if (yaw >= 89 && yaw <= 271) return puzzles::setValue(object(), puzzles::Coordinate::TurnZ, 0.7f);
    object().setRotation(engine::rotationAbout(-engine::kUp, engine::clamp(angle, -90, 90)));
}

float Clamper::ClampAngle(float angle, float min, float max) {
    const auto wrapped = [](float degrees) { return degrees - 360 * std::floor(degrees / 360); };
    // Tells whether `a` lies ahead of `b` by the shorter way round: 10 is after 350, but 300 is
    // not after 100.
    const auto after = [](float a, float b) {
        const auto half = [](float x) { return x > 180 ? x - 180 : x; };
        return (a > 180) != (b > 180) ? half(a) < half(b) : half(a) > half(b);
    };
    // The lower bound is applied first, then the upper. For a range of -30 to 40, the lower bound
    // wraps to 330: an angle of 300 is raised to 330, and 50 is brought down to 40.
    const float raised = after(wrapped(angle), wrapped(min)) ? wrapped(angle) : wrapped(min);
    return after(wrapped(max), raised) ? raised : wrapped(max);
}

}  // namespace prototype
