#include <glm/common.hpp>

#include "host/render/patterns/Noise.h"
#include "host/render/patterns/Recipes.h"

// Surfaces laid from pieces, with joints between them.
namespace host {

using engine::scatter;
using engine::Vec2;

namespace {

/// How the pieces of a course lie against those of the next.
struct Bond {
    float shift = 0;   ///< Of every other course, in pieces.
    float wander = 0;  ///< How far each course and each joint strays, in pieces.
    float corner = 0;  ///< The radius of a piece's corners, in shorter sides.
};

/// The piece that a point lies on. Lengths are in shorter sides of an even piece.
struct Piece {
    int column, row;
    int seed;
    Vec2 fromCentre;
    float inside;  ///< The distance to its rim.
    float unit;    ///< The shorter side, in widths of the repeat.

    float random(int which) const { return scatter(column + 64 * row, which, seed); }
};

/// Courses run along x. `extent` is the size of the whole repeat.
Piece pieceAt(Vec2 at, glm::ivec2 cells, Vec2 extent, Bond bond, int seed) {
    const int row = static_cast<int>(at.y * cells.y);
    const float x = at.x * cells.x + bond.shift * (row % 2) + bond.wander * scatter(row, 7, seed);
    const auto joint = [&](int i) {
        return i + std::min(bond.wander, 0.5f) * (scatter(wrapped(i, cells.x), row, seed + 1) - 0.5f);
    };
    int column = static_cast<int>(std::floor(x));
    column += x < joint(column) ? -1 : x >= joint(column + 1) ? 1 : 0;

    const Vec2 cell = extent / Vec2(cells);
    const float unit = std::min(cell.x, cell.y);
    const Vec2 half = Vec2(joint(column + 1) - joint(column), 1) * cell / (2 * unit);
    const Vec2 fromCentre =
        Vec2(x - (joint(column) + joint(column + 1)) / 2, at.y * cells.y - row - 0.5f) * cell / unit;
    const Vec2 beyond = glm::abs(fromCentre) - half + bond.corner;
    const float outside = glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    return {wrapped(column, cells.x), row, seed, fromCentre, bond.corner - outside, unit};
}

Piece pieceAt(Vec2 at, const Swatch& swatch, Bond bond) {
    const engine::Pattern& pattern = swatch.pattern;
    return pieceAt(at, {pattern.columns, pattern.rows}, {1, swatch.aspect}, bond, pattern.seed);
}

/// Sinks the joint into a piece's face, and returns how much of the point is joint.
float cutJoint(Spot& spot, const Piece& piece, const engine::Pattern& pattern, float tilt) {
    constexpr float kPixel = 1.f / 1024;
    const float soft = kPixel / piece.unit;
    const float onFace = piece.inside - pattern.joint / 2;
    const float fall = 1 - std::clamp(onFace / std::max(pattern.edge, soft), 0.f, 1.f);
    const Vec2 lean = Vec2(piece.random(1), piece.random(2)) - 0.5f;
    spot.height += piece.unit * (tilt * glm::dot(lean, piece.fromCentre) * (1 - fall) -
                                 0.75f * pattern.edge * fall * (0.4f + 0.6f * fall));
    return smoothStep(soft, -soft, onFace);
}

Spot paintRough(Vec2 at, const Swatch& swatch, Bond bond, float variety) {
    const engine::Pattern& pattern = swatch.pattern;
    Piece piece = pieceAt(at, swatch, bond);
    const float chips = clouds(at, {36, 36}, 3, pattern.seed + 2, 0.6f);
    piece.inside -=
        pattern.edge * (0.16f * chips + 0.3f * smoothStep(0.25f, 0.8f, chips) + 0.12f * piece.random(3));

    const Spot stone = paintStone(at * 2.f + Vec2(piece.random(4), piece.random(5)), swatch);
    Spot spot{stone.shade * (1.16f - 0.42f * stone.second) * (1 + variety * (piece.random(0) - 0.5f)), 0,
              stone.height * 0.33f};
    // Dirt gathers toward the joints.
    spot.shade *= 0.84f + 0.16f * smoothStep(0, 0.25f, piece.inside);
    spot.second = cutJoint(spot, piece, pattern, 0.14f);
    // Little light gets down to the mortar.
    spot.shade *= 0.6f + 0.4f * smoothStep(0, pattern.edge * 0.6f, piece.inside - pattern.joint / 2);
    spot.shade += (stone.shade * 0.9f - spot.shade) * spot.second;
    return spot;
}

}  // namespace

Spot paintBlocks(Vec2 at, const Swatch& swatch) {
    return paintRough(at, swatch, {.shift = 0.5f, .wander = 0.36f, .corner = swatch.pattern.edge * 1.1f},
                      0.5f);
}

Spot paintBricks(Vec2 at, const Swatch& swatch) {
    return paintRough(at, swatch, {.shift = 0.5f, .wander = 0.06f, .corner = 0.16f}, 0.75f);
}

Spot paintBoards(Vec2 at, const Swatch& swatch) {
    const engine::Pattern& pattern = swatch.pattern;
    const Piece board = pieceAt({at.y, at.x}, {pattern.rows, pattern.columns}, {swatch.aspect, 1},
                                {.shift = 0.37f, .wander = 1}, pattern.seed);
    const Vec2 onTimber = Vec2(board.fromCentre.y * 0.42f, board.fromCentre.x * 0.11f);
    Spot spot = paintWood(onTimber + Vec2(board.random(4), board.random(5)), swatch);
    spot.height *= 0.3f;
    spot.second += 0.45f * (board.random(3) - 0.5f);
    spot.shade *= 0.82f + 0.36f * board.random(0);
    spot.shade *= 1 - 0.8f * cutJoint(spot, board, pattern, 0.025f);
    return spot;
}

Spot paintTiles(Vec2 at, const Swatch& swatch) {
    const Piece tile = pieceAt(at, swatch, {.corner = 0.05f});
    const float glaze = clouds(at, {14, 14}, 3, swatch.pattern.seed);
    Spot spot{0.93f + 0.14f * tile.random(0) + 0.07f * glaze, 0, 0.0005f * glaze};
    spot.second = cutJoint(spot, tile, swatch.pattern, 0.035f);
    return spot;
}

Spot paintChecks(Vec2 at, const Swatch& swatch) {
    const Piece tile = pieceAt(at, swatch, {});
    const float veins = paintMarble(at * 2.f + Vec2(tile.random(4), tile.random(5)), swatch).second;
    Spot spot{0.95f + 0.1f * tile.random(0),
              (tile.column + tile.row) % 2 ? 1 - 0.04f * veins : 0.35f * veins};
    spot.shade *= 1 - 0.6f * cutJoint(spot, tile, swatch.pattern, 0.015f);
    return spot;
}

}  // namespace host
