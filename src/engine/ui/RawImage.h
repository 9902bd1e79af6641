#pragma once

#include "engine/ui/Graphic.h"
#include "engine/visual/Picture.h"

namespace engine {

/// A tinted picture, stretched over its rectangle with no further ado.
class RawImage : public Graphic {
public:
    Picture texture;

    static void describe(Schema<RawImage>& schema);
};

}  // namespace engine
