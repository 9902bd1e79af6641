#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

template <class T>
class Schema;

/// A soft copy of a graphic's outline behind it. With a bright colour and no offset it is a glow.
struct Shadow {
    Color color = kBlack.withAlpha(0.5f);
    Vec2 offset{0, -2};
    /// How far the soft edge reaches, in logical pixels.
    float blur = 4;

    static void describe(Schema<Shadow>& schema);
};

}  // namespace engine
