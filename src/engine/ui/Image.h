#pragma once

#include <array>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "engine/visual/Picture.h"

namespace engine {

/// A tinted picture, or a plain rectangle when it has none. The alpha of `color` fades all of it,
/// border and shadow included.
class Image : public Graphic {
public:
    Picture sprite;
    /// The width of the border that is not stretched, in logical pixels.
    float slice = 0;
    /// The same border in the picture's own pixels, when the picture is finer than the screen.
    std::optional<float> sliceInPicture;
    /// Shrinks the picture to fit the rectangle instead of stretching it.
    bool keepAspect = false;

    float radius = 0;
    float border = 0;
    Color borderColor;
    std::optional<Shadow> shadow;
    /// Multiplies `color`, from the top edge to the bottom.
    std::array<Color, 2> gradient;
    /// Turns the gradient anticlockwise: at 90 it runs from left to right.
    float gradientAngle = 0;

    static void describe(Schema<Image>& schema);
};

}  // namespace engine
