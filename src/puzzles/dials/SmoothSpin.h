#pragma once

#include "puzzles/mechanics/FreeDial.h"

namespace puzzles {

/// A dial that turns about its local Y in whole degrees, and counts them over any number of turns.
class SmoothSpin : public FreeDial {
public:
    SmoothSpin() : FreeDial(DialGrab::Keep::WholeDegrees) {}

    static void describe(engine::Schema<SmoothSpin>& schema);

private:
    void update() override;
    float dummyAngle() const override { return dummyPointer->localEuler().y; }
    float discAngle() const override { return disc->localEuler().y; }

    float temper = 0;  ///< The angle at which the pointer wants the disc.
    float lastRotation = 0;
    float rotationDegreeCount = 0;
};

}  // namespace puzzles
