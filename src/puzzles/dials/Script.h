#pragma once

#include "puzzles/mechanics/FreeDial.h"

namespace puzzles {

/// A plain dial that lies flat and turns about the world's Y.
class Script : public FreeDial {
public:
    static void describe(engine::Schema<Script>& schema);

private:
    void update() override;
    float dummyAngle() const override { return dummyPointer->euler().y; }
    float discAngle() const override { return disc->euler().y; }
};

}  // namespace puzzles
