#pragma once

#include "engine/math/Math.h"

namespace host {

/// A rectangle of real pixels, measured from the lower left corner of what is drawn to.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The largest centred rectangle of the logical screen's shape that a surface of this size holds.
    static Viewport letterboxed(int surfaceWidth, int surfaceHeight);

    /// The logical pixel at a real one, when this rectangle shows the logical screen.
    engine::Vec2 toLogical(engine::Vec2 pixel) const;
    /// The real pixels that show the logical rectangle between two corners.
    Viewport part(engine::Vec2 low, engine::Vec2 high) const;

    /// Directs drawing into it.
    void use() const;

    bool operator==(const Viewport&) const = default;
};

}  // namespace host
