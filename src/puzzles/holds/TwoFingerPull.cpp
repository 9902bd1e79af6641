/*
 * Runs the count shared by sliders that are pulled apart. Derived classes call attach() first,
 * then springBack() and count() each frame.
 */
#include "puzzles/holds/TwoFingerPull.h"

namespace puzzles {
namespace {

constexpr int kTicks = 4;

}  // namespace

void TwoFingerPull::attach(engine::SceneObject& left, engine::SceneObject& right) {
    left_ = left;
    right_ = right;
    stposLB = left.position();
    stposRB = right.position();
    ticks_ = ticks();
}

void TwoFingerPull::springBack() {
    if (!lbsel) left_->setPosition(engine::moveToward(left_->position(), stposLB, frameTime()));
    if (!rbsel) right_->setPosition(engine::moveToward(right_->position(), stposRB, frameTime()));
}

void TwoFingerPull::count(bool held) {
    // The routine made in attach() is reused for later holds, so its loop starts over only because
    // `timerA` is reset here.
    if (!held) timerA = 0;
    timer.update(*this, held, [this] { return ticks_; });
}

engine::Routine TwoFingerPull::ticks() {
    while (timerA < kTicks) {
        co_await engine::seconds(1);
        onTick();
        log(std::to_string(timerA++) + " second");
    }
    log("Complete");
    actionDone = true;
    onComplete();
}

}  // namespace puzzles
