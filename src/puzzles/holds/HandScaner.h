#pragma once

#include "puzzles/mechanics/HoldTimer.h"

namespace puzzles {

/// The two pads on the library's door. Both held for five seconds open it.
class HandScaner : public engine::Component {
public:
    /// Pad 0 is the left one.
    void pressBut(int pad) { touched(pad) = true; }
    void releaseBut(int pad) { touched(pad) = false; }

    static void describe(engine::Schema<HandScaner>& schema);

private:
    void update() override;

    bool& touched(int pad) { return pad == 0 ? leftScanTouched : rightScanTouched; }
    engine::Routine scan();

    engine::Ref<engine::SceneObject> level;
    bool leftScanTouched = false;
    bool rightScanTouched = false;
    HoldTimer timer_;
    bool done_ = false;
};

}  // namespace puzzles
