#pragma once

#include "engine/math/Math.h"
#include "engine/visual/Pattern.h"

namespace host {

/// A pattern, and how much higher than wide one repeat of it is laid out.
struct Swatch {
    engine::Pattern pattern;
    float aspect = 1;

    auto operator<=>(const Swatch&) const = default;
};

/// One point of a pattern.
struct Spot {
    float shade = 1;   ///< Multiplies the colour; up to 2.
    float second = 0;  ///< The share of the second colour.
    float height = 0;  ///< In widths of the repeat.
};

struct Recipe {
    Spot (*paint)(engine::Vec2 at, const Swatch& swatch);
    int pixels;
};

Recipe recipeOf(engine::Pattern::Kind kind);

// What the files of recipes share.
Spot paintWood(engine::Vec2 at, const Swatch& swatch);
Spot paintStone(engine::Vec2 at, const Swatch& swatch);
Spot paintMarble(engine::Vec2 at, const Swatch& swatch);
Spot paintBoards(engine::Vec2 at, const Swatch& swatch);
Spot paintBlocks(engine::Vec2 at, const Swatch& swatch);
Spot paintBricks(engine::Vec2 at, const Swatch& swatch);
Spot paintTiles(engine::Vec2 at, const Swatch& swatch);
Spot paintChecks(engine::Vec2 at, const Swatch& swatch);
Spot paintStripes(engine::Vec2 at, const Swatch& swatch);
Spot paintDamask(engine::Vec2 at, const Swatch& swatch);
Spot paintDiamonds(engine::Vec2 at, const Swatch& swatch);

}  // namespace host
