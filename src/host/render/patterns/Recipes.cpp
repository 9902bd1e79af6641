/*
 * Works out how a surface looks at one point: its shade around 1, its share of the second colour
 * and its height. The painters keep no state and depend on the point and the swatch alone, so a
 * point can be painted again with the same result. They mix layers of repeating noise, with a
 * different seed for each layer so that the layers do not look alike. `recipeOf` pairs a kind with
 * its painter and the side of its texture in pixels.
 */
#include "host/render/patterns/Recipes.h"

#include "host/render/patterns/Noise.h"

// Surfaces of one stuff throughout.
namespace host {

using engine::kPi;
using engine::scatter;
using engine::Vec2;

namespace {

Spot paintNothing(Vec2, const Swatch&) { return {}; }

Spot paintNoise(Vec2 at, const Swatch& swatch) {
    const float broad = clouds(at, {4, 4}, 4, swatch.pattern.seed);
    const float fine = clouds(at, {40, 40}, 2, swatch.pattern.seed + 1);
    // The share may leave 0 to 1: a `broad` of 0.6 makes it 1.1. It is clamped only when it
    // becomes a byte.
    return {1 + 0.1f * fine, 0.5f + broad, 0.003f * broad + 0.0006f * fine};
}

Spot paintPlaster(Vec2 at, const Swatch& swatch) {
    const int seed = swatch.pattern.seed;
    const float stains = clouds(at, {3, 3}, 5, seed, 0.65f);
    // The narrow step turns soft clouds into flat patches with short slopes between them. The
    // stains bend the lookup, and as they repeat themselves, the result still does.
    const float trowel = smoothStep(-0.05f, 0.12f, clouds(at + 0.05f * stains, {9, 12}, 3, seed + 1));
    const float grit = noise(at, {190, 190}, seed + 2);
    return {1 + 0.03f * grit + 0.02f * trowel, 0.45f + 1.1f * stains, 0.0004f * trowel + 0.00016f * grit};
}

Spot paintBrushed(Vec2 at, const Swatch& swatch) {
    // 70 bumps across and 2 along draw the noise out into thin lines along y.
    const float lines = clouds(at, {70, 2}, 3, swatch.pattern.seed, 0.9f);
    return {1 + 0.12f * lines, 0.5f + 0.7f * clouds(at, {5, 2}, 3, swatch.pattern.seed + 1),
            0.00012f * lines};
}

Spot paintRust(Vec2 at, const Swatch& swatch) {
    // A cover of 0.5 changes nothing. At 1 it adds 0.35, so a cloud of -0.21 already reaches 0.14,
    // which is full rust below.
    const float damp =
        clouds(at, {5, 4}, 6, swatch.pattern.seed, 0.72f) + (swatch.pattern.cover - 0.5f) * 0.7f;
    const float rust = smoothStep(-0.08f, 0.14f, damp);
    const float flakes = clouds(at, {60, 60}, 3, swatch.pattern.seed + 1, 0.8f);
    return {1 + flakes * (0.1f + 0.6f * rust) - 0.3f * damp, rust, rust * (0.0004f + 0.0013f * flakes)};
}

Spot paintCloth(Vec2 at, const Swatch& swatch) {
    constexpr int kThreads = 64;
    const int seed = swatch.pattern.seed;
    // 64 half waves make 32 whole ones. The count must stay even, or two bumps of the same sign
    // would meet at the seam.
    const float weave = std::sin(at.x * kPi * kThreads) * std::sin(at.y * kPi * kThreads);
    const float slubs = noise(at, {kThreads, 6}, seed) + noise(at, {6, kThreads}, seed + 1);
    return {1 + 0.12f * weave + 0.09f * slubs, 0.5f + 0.9f * clouds(at, {4, 4}, 3, seed + 2, 0.8f),
            0.0016f * weave + 0.0005f * slubs};
}

Spot paintLeather(Vec2 at, const Swatch& swatch) {
    // `crackle` is 0 on a border between cells, so the borders become grooves and the cells
    // flatten out above 0.45.
    const float pebble = smoothStep(0, 0.45f, crackle(at, 44, swatch.pattern.seed));
    const float wear = clouds(at, {3, 3}, 4, swatch.pattern.seed + 1, 0.65f);
    return {0.9f + 0.15f * pebble, 0.45f + wear, 0.0008f * pebble + 0.006f * wear};
}

Spot paintPaper(Vec2 at, const Swatch& swatch) {
    const float age = clouds(at, {3, 3}, 5, swatch.pattern.seed, 0.65f);
    const float fibre = noise(at, {110, 70}, swatch.pattern.seed + 1);
    return {1 + 0.025f * fibre, 0.4f + age, 0.005f * age + 0.00015f * fibre};
}

/// Only the shade counts: a sky adds it as light.
Spot paintStars(Vec2 at, const Swatch& swatch) {
    constexpr int kCells = 48;
    const Vec2 place = at * static_cast<float>(kCells);
    const glm::ivec2 cell(place);
    const auto random = [&](int which) {
        return scatter(cell.x + kCells * cell.y, which, swatch.pattern.seed);
    };
    // A star keeps 0.15 from its cell's border and its radius is 0.09, so it never reaches into
    // the next cell and one cell is enough to look at.
    const Vec2 star = Vec2(cell) + 0.15f + 0.7f * Vec2(random(0), random(1));
    // The fifth power leaves few stars bright: 0.5 gives 2 * 0.03 = 0.06, and 0.9 gives 1.18.
    return {2 * std::pow(random(2), 5.f) * smoothStep(0.09f, 0, glm::distance(place, star))};
}

}  // namespace

/// The grain runs along y.
Spot paintWood(Vec2 at, const Swatch& swatch) {
    const int seed = swatch.pattern.seed;
    const float bend = clouds(at, {3, 2}, 3, seed, 0.4f);
    // 22 rings to a repeat is a whole number, so `year` matches at the seam.
    const float years = at.x * 22 + 5.5f * bend;
    const float year = years - std::floor(years);
    // Rises slowly, then falls back to 0 by the year's end, as a step with its limits swapped runs
    // downward: 0.55 gives 0.5, 0.85 gives 1, and 0.925 gives 0.5 again.
    const float late = smoothStep(0.25f, 0.85f, year) * smoothStep(1, 0.85f, year);
    const Vec2 along(at.x + 0.03f * bend, at.y);
    const float streaks = clouds(along, {14, 1}, 3, seed + 1, 0.75f);
    const float pores = clouds(along, {120, 9}, 2, seed + 2, 0.9f);
    return {1 + 0.2f * pores, 0.3f + 0.36f * late + 0.7f * streaks, 0.00016f * pores - 0.00008f * late};
}

Spot paintStone(Vec2 at, const Swatch& swatch) {
    const int seed = swatch.pattern.seed;
    const float body = clouds(at, {5, 5}, 5, seed, 0.66f);
    const float grit = clouds(at, {90, 90}, 2, seed + 1, 0.9f);
    // Clouds seldom pass 0.42, so pits are sparse.
    const float pits = smoothStep(0.42f, 0.7f, clouds(at, {34, 34}, 2, seed + 2));
    return {1 + 0.16f * grit - 0.18f * pits, 0.45f + 1.2f * body,
            0.007f * body + 0.0005f * grit - 0.001f * pits};
}

Spot paintMarble(Vec2 at, const Swatch& swatch) {
    const int seed = swatch.pattern.seed;
    const float flow = clouds(at, {3, 3}, 6, seed);
    // A whole step along x adds two pi, and one along y adds pi, whose change of sign the absolute
    // value hides. So the veins repeat both ways.
    const float vein = std::abs(std::sin(kPi * (2 * at.x + at.y + 2.2f * flow)));
    const float hair = std::abs(clouds(at + 0.1f * flow, {5, 4}, 4, seed + 1));
    // Each vein is a narrow core within a wide, faint halo; `hair` adds finer cracks where its
    // noise crosses zero.
    const float veins = 0.7f * smoothStep(0.14f, 0, vein) + 0.35f * smoothStep(0.7f, 0, vein) +
                        0.45f * smoothStep(0.025f, 0, hair);
    return {1 + 0.08f * flow, veins * swatch.pattern.cover * 1.5f * (1 + flow)};
}

Recipe recipeOf(engine::Pattern::Kind kind) {
    using enum engine::Pattern::Kind;
    // Sizes must be powers of two: the pattern cache uses `size - 1` as a mask to find neighbours
    // across the seam.
    switch (kind) {
        case None: break;
        case Noise: return {paintNoise, 256};
        case Wood: return {paintWood, 512};
        case Boards: return {paintBoards, 1024};
        case Plaster: return {paintPlaster, 512};
        case Stripes: return {paintStripes, 512};
        case Damask: return {paintDamask, 512};
        case Diamonds: return {paintDiamonds, 512};
        case Stone: return {paintStone, 512};
        case Blocks: return {paintBlocks, 1024};
        case Bricks: return {paintBricks, 1024};
        case Tiles: return {paintTiles, 1024};
        case Checks: return {paintChecks, 1024};
        case Marble: return {paintMarble, 512};
        case Brushed: return {paintBrushed, 512};
        case Rust: return {paintRust, 512};
        case Cloth: return {paintCloth, 256};
        case Leather: return {paintLeather, 256};
        case Paper: return {paintPaper, 256};
        case Stars: return {paintStars, 1024};
    }
    // A plain surface is the same at every point, so a tiny texture will do.
    return {paintNothing, 4};
}

}  // namespace host
