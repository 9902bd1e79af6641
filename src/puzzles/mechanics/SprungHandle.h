#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"
#include "puzzles/mechanics/SpringBack.h"

namespace puzzles {

/// Mixed into a dragged handle that turns back to where it started once it is let go.
class SprungHandle : public PointerDeltaDrag {
protected:
    void start() override { originalRotation = object().localRotation(); }
    void onPress() override {
        grab();
        restoreRotation = false;
    }
    void onRelease() override { restoreRotation = true; }

    /// One frame of the way back, if it is on its way. True in the frame in which it arrives.
    bool turnBack(float rate) {
        if (!restoreRotation) return false;
        restoreRotation = !springBack(object(), originalRotation, rate);
        return !restoreRotation;
    }

    engine::Quat originalRotation = engine::kNoRotation;
    bool restoreRotation = false;
};

}  // namespace puzzles
