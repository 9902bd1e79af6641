#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/ScreenAngleDrag.h"

namespace puzzles {

/// A knob that follows the pointer about the world's Z, from 0 to 95 degrees.
class KeySpinKnob : public engine::Component {
public:
    static void describe(engine::Schema<KeySpinKnob>& schema);

private:
    void onPress() override { drag_.grab(object(), object()); }
    void onDrag() override;

    float Angle = 0;  ///< What the pointer asks for, even beyond the stops.
    ScreenAngleDrag drag_;
};

}  // namespace puzzles
