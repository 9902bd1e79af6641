#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/Shadow.h"

namespace engine {

/// UTF-8 text, wrapped to its rectangle and shrunk until it fits.
class Text : public Graphic, public Lettering {
public:
    float fontSize = 28;
    /// Without it, only a line feed starts a new line.
    bool wrap = true;
    std::optional<Shadow> shadow;

    static void describe(Schema<Text>& schema);
};

}  // namespace engine
