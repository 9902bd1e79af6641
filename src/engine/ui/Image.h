#pragma once

#include "engine/ui/Graphic.h"
#include "engine/visual/Picture.h"

namespace engine {

/// A tinted picture, or a plain rectangle when it has none.
class Image : public Graphic {
public:
    Picture sprite;
    /// The width of the border that is not stretched, in logical pixels.
    float slice = 0;

    static void describe(Schema<Image>& schema);
};

}  // namespace engine
