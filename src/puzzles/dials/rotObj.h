#pragma once

#include "puzzles/mechanics/FreeDial.h"

namespace puzzles {

/// A plain dial that stands upright and turns about the world's Z.
class rotObj : public FreeDial {
public:
    static void describe(engine::Schema<rotObj>& schema);

private:
    void update() override;
    float dummyAngle() const override;
    float discAngle() const override { return disc->euler().z; }
};

}  // namespace puzzles
