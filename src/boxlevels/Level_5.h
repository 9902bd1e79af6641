#pragma once

#include <vector>

#include "boxlevels/shape/BoxLevel.h"

namespace puzzles {
class GlowLampsPuz;
}

namespace boxlevels {

/// The lamp box: five pairs of lamps and a keypad, all fed by the battery that the box holds.
class Level_5 : public BoxLevel {
public:
    void FocusOnElement(engine::SceneObject& Focus);
    void SendHint(int id) { setHint(id); }

    static void describe(engine::Schema<Level_5>& schema);

private:
    void start() override { SendHint(76_label); }
    void update() override;

    /// The seventh and the eighth look at the battery, from the left and from the right.
    std::vector<Object> Focuses;
    Object Battery;
    engine::Ref<puzzles::GlowLampsPuz> LampPuzzle;

    bool batPicked = false;
};

}  // namespace boxlevels
