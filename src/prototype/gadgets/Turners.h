#pragma once

#include "prototype/gadgets/Held.h"
#include "puzzles/mechanics/ScreenAngleDrag.h"

namespace prototype {

/// While held, swings its top toward the pointer, about the world's Z.
class ObjectRotate : public Held {
public:
    static void describe(engine::Schema<ObjectRotate>&) {}

private:
    void update() override;
};

/// Follows the pointer about the vertical, by a quarter turn at most to either side.
class SpinDrag : public engine::Component {
public:
    static void describe(engine::Schema<SpinDrag>&) {}

private:
    void onPress() override { drag_.grab(object(), object()); }
    void onDrag() override;

    puzzles::ScreenAngleDrag drag_;
};

/// Does nothing where it is placed; offers its operation to any caller.
class Clamper : public engine::Component {
public:
    /// Holds an angle between two others, where a range may run through 0. The result is 0 to 360.
    static float ClampAngle(float angle, float min, float max);

    static void describe(engine::Schema<Clamper>&) {}
};

}  // namespace prototype
