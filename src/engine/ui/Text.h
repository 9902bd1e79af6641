#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// UTF-8 text, wrapped to its rectangle and shrunk until it fits.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    /// "regular", "bold", "serif" or "mono".
    std::string font = "regular";
    float fontSize = 28;
    Align align = Align::Center;

    static void describe(Schema<Text>& schema);
};

}  // namespace engine
