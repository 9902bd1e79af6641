#include "puzzles/dials/rotObj.h"

#include <cmath>

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<rotObj> kRotObj("rotObj");

void rotObj::describe(engine::Schema<rotObj>& schema) { describeDial(schema); }

void rotObj::update() {
    if (const auto wanted = followPointer()) disc->setEuler({disc->euler().x, disc->euler().y, *wanted});
}

// None of the dummy's Euler angles goes all the way round Z, but its line of sight does.
float rotObj::dummyAngle() const {
    const engine::Vec3 sight = dummyPointer->forward();
    return engine::toDegrees(std::atan2(sight.y, sight.x));
}

}  // namespace puzzles
