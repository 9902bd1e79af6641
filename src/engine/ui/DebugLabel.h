#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// A line of white text at the top of the screen, over everything else. It needs no canvas.
class DebugLabel : public Component {
public:
    std::string text;
    float fontSize = 28;

    static void describe(Schema<DebugLabel>& schema);
};

}  // namespace engine
