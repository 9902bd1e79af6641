/*
 * Moves objects that answer to being held. Two of them share a start position, a glide and a
 * latch: touching the first target sets `actDone`, and from then on `update` heads for the second
 * target whatever the pointer does. The third steers a physics body instead and has no targets.
 */
#include "prototype/gadgets/Sliders.h"

#include <fmt/format.h>

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"

namespace prototype {

const engine::Registration<BackAndForward> kBackAndForward("BackAndForward");
const engine::Registration<moveDet> kMoveDet("moveDet");
const engine::Registration<moveByMouse> kMoveByMouse("moveByMouse");

void Shuttle::onTriggerEnter(engine::SceneObject& other) {
    if (target1 && other.name() == target1->name()) actDone = true;
}

void Shuttle::glide(engine::Vec3 to, float share) {
    // At the default speed of 2.5, a frame of 0.02 seconds allows a step of 0.05, or 0.025 for a
    // share of one half.
    object().setPosition(engine::moveToward(object().position(), to, speed * frameTime() * share));
}

void BackAndForward::update() {
    if (actDone) return glide(target2->position());
    mdown ? glide(target1->position(), 0.5f) : glide(stpos);
}

void moveDet::start() {
    // The base stores the start position, which the log line and the glide home both read.
    Shuttle::start();
    log(fmt::format("({:.1f}, {:.1f}, {:.1f})", stpos.x, stpos.y, stpos.z));
}

void moveDet::update() {
    // Let go short of its target, it glides home; taken again, it stops there.
    if (input().pointerReleased() && !actDone) ret = true;
    if (ret) {
        glide(stpos);
        if (engine::samePose(object().position(), stpos)) ret = false;
    }
    if (actDone) glide(target2->position());
    if (!mdown || actDone) return;
    // A new hold cancels the way home, so from the next frame on only the drag moves the object.
    ret = false;
    if (const float along = input().axis("Mouse X"); along != 0)
        object().setPosition(object().position() + object().right() * (along * frameTime() * 25));
}

void moveDet::onTriggerEnter(engine::SceneObject& other) {
    Shuttle::onTriggerEnter(other);
    if (actDone && target1) target1->destroy();
}

void moveByMouse::update() {
    if (!mdown) return;
    const engine::Vec3 way(input().axis("Mouse X"), 0, input().axis("Mouse Y"));
    object().get<engine::Body>().setVelocity(way * (frameTime() * 500));
}

}  // namespace prototype
