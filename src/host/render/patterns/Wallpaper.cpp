/*
 * Paints printed papers as amounts of ink over one aged sheet. Each pattern folds the point into
 * its cell, measures how far it lies outside a shape, below zero being inside, and turns that into
 * a share of ink. `printed` then makes the spot from it, so wear and relief are alike for the
 * three.
 */
#include <glm/common.hpp>

#include "host/render/patterns/Noise.h"
#include "host/render/patterns/Recipes.h"

namespace host {

using engine::Vec2;

namespace {

// The wear is read at `at`, not within the cell, so the stains do not repeat with the print.
Spot printed(Vec2 at, const Swatch& swatch, float ink) {
    const float age = clouds(at, {5, 4}, 5, swatch.pattern.seed, 0.75f);
    const float fibre = noise(at, {200, 120}, swatch.pattern.seed + 1);
    return {1 + 0.2f * age + 0.035f * fibre, ink, 0.0002f * ink + 0.0001f * fibre};
}

/// From -0.5 to 0.5 within each cell.
Vec2 withinCell(Vec2 at, const Swatch& swatch, float shift = 0) {
    return glm::fract(at * Vec2(swatch.pattern.columns, swatch.pattern.rows) + shift) - 0.5f;
}

float ink(float outside) { return smoothStep(0.004f, -0.004f, outside); }

/// A pointed leaf that leaves `root` so many degrees from upright, and curls over as it goes.
float leaf(Vec2 at, Vec2 root, float degrees, float length, float width, float curl) {
    const float angle = engine::toRadians(degrees);
    const Vec2 way(std::sin(angle), std::cos(angle));
    const float along = glm::dot(at - root, way) / length;
    if (along <= 0 || along >= 1) return 0;
    const float aside = glm::dot(at - root, Vec2(way.y, -way.x)) - curl * length * along * along;
    // The half-width is 0 at both ends and greatest about 0.61 of the way along, where `along` to
    // the power 1.4 is a half.
    return ink(std::abs(aside) - width * std::sin(engine::kPi * std::pow(along, 1.4f)));
}

float palmette(Vec2 at) {
    // Mirroring gives the slanted leaves their twins; those at 0 and 180 degrees lie on the axis.
    at.x = std::abs(at.x);
    const Vec2 root(0, -0.1f);
    return std::max({leaf(at, root, 0, 0.42f, 0.042f, 0), leaf(at, root, 14, 0.3f, 0.034f, 0.3f),
                     leaf(at, root, 38, 0.21f, 0.03f, 0.5f), leaf(at, root, 84, 0.14f, 0.024f, 0.55f),
                     leaf(at, root, 180, 0.2f, 0.028f, 0), leaf(at, root, 155, 0.13f, 0.016f, -0.3f),
                     ink(glm::distance(at, root) - 0.022f),
                     ink(glm::distance(at, Vec2(0, 0.355f)) - 0.013f)});
}

}  // namespace

Spot paintStripes(Vec2 at, const Swatch& swatch) {
    const float outside = std::abs(withinCell(at, swatch).x) - swatch.pattern.cover / 2;
    // Centred 0.06 beyond the stripe's edge, where the stripe's own ink has ended, so the sum
    // stays within 1.
    const float pinstripe = smoothStep(0.02f, 0.006f, std::abs(outside - 0.06f));
    return printed(at, swatch, smoothStep(0.008f, -0.008f, outside) + 0.7f * pinstripe);
}

Spot paintDamask(Vec2 at, const Swatch& swatch) {
    return printed(at, swatch,
                   std::max(palmette(withinCell(at, swatch)), palmette(withinCell(at, swatch, 0.5f))));
}

Spot paintDiamonds(Vec2 at, const Swatch& swatch) {
    const Vec2 cell = glm::abs(withinCell(at, swatch));
    const float lattice = ink(std::abs(cell.x + cell.y - 0.5f) - 0.012f);
    // Measured from the nearest diamond's centre, the cell's middle or its corner: (0.4, 0.3)
    // becomes (0.1, 0.2).
    const Vec2 nearest = cell.x + cell.y < 0.5f ? cell : 0.5f - cell;
    const float star = smoothStep(0.34f, 0.31f, std::sqrt(nearest.x) + std::sqrt(nearest.y));
    return printed(at, swatch, std::max(0.6f * lattice, star));
}

}  // namespace host
