#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// Runs a routine for as long as a condition holds. The routine is the wait, or the ticks, and the
/// completion; once it has ended, nothing starts again until the condition has been lost.
class HoldTimer {
public:
    bool timerOn = false;

    /// Call it in each frame. `routine` gives a fresh routine, or a kept one to go on where it stopped.
    template <class MakeRoutine>
    void update(engine::Component& owner, bool held, MakeRoutine routine) {
        if (!held) return stop();
        if (timerOn) return;
        timerOn = true;
        routine_ = routine();
        owner.run(routine_);
    }

    void stop() {
        routine_.stop();
        timerOn = false;
    }

private:
    engine::Routine routine_;
};

}  // namespace puzzles
