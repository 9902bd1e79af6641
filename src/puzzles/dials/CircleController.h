#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/ScreenAngleDrag.h"

namespace puzzles {

/// One of the gallery's rings, "C1" to "C3". It tells the room whether it stands upright.
class CircleController : public engine::Component {
public:
    /// As it was before the latest drag step.
    float Angle = 0;

    /// Exactly 0 does not count: that is what a ring reads until it is first touched.
    static bool isUpright(float angle) { return (angle > 0 && angle < 5) || (angle > 355 && angle < 360); }
    static void describe(engine::Schema<CircleController>& schema);

private:
    void update() override;
    void onPress() override { drag_.grab(object(), object()); }
    void onDrag() override;

    ScreenAngleDrag drag_;
    bool mainPuzzleComplete = false;
};

}  // namespace puzzles
