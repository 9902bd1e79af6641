#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/HingeAngleDrag.h"

namespace puzzles {

/// A drum that follows the pointer round its middle, about its own Y axis, without end.
class Baraban_script_js : public engine::Component {
public:
    static void describe(engine::Schema<Baraban_script_js>&) {}

private:
    void onPress() override { drag_.grab(object()); }
    void onDrag() override { drag_.follow(object(), HingeAngleDrag::Y); }

    HingeAngleDrag drag_;
};

}  // namespace puzzles
