#include "puzzles/dials/SmoothSpin.h"

#include <cmath>

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<SmoothSpin> kSmoothSpin("SmoothSpin");

void SmoothSpin::describe(engine::Schema<SmoothSpin>& schema) {
    describeDial(schema);
    schema.watch("rotationDegreeCount", &SmoothSpin::rotationDegreeCount);
}

void SmoothSpin::update() {
    // Rounding comes first: fractions dropped from the count alone would let the disc drift off the pointer.
    const float turn = turnSince(lastRotation, std::nearbyint(temper));
    lastRotation += turn;
    rotationDegreeCount += turn;
    if (const auto wanted = followPointer()) {
        temper = *wanted;
        disc->setLocalEuler({0, rotationDegreeCount, 0});
    }
}

}  // namespace puzzles
