/*
 * Runs a sliding puzzle in which a tap picks a tile, the tile glides into the gap, and the gap's
 * marker then takes the cell it left. One tile moves at a time, and taps are not read meanwhile.
 * Once a landing has put all nine objects in order, the next frame marks the puzzle complete and
 * opens the box's doors.
 */
#include "puzzles/arrangements/SlidingPuzzle.h"

#include <cmath>

#include "boxlevels/Level_eb2.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/PickTappedObject.h"

namespace puzzles {
namespace {

constexpr float kCellsPerSecond = 2;

}  // namespace

const engine::Registration<SlidingPuzzle> kSlidingPuzzle("SlidingPuzzle");

void SlidingPuzzle::describe(engine::Schema<SlidingPuzzle>& schema) {
    using S = SlidingPuzzle;
    schema.required("box", &S::box).required("tiles", &S::tiles).ignores({"currentSet", "rightComb"});
    schema.watch("isMoving", &S::isMoving).watch("questCompleted", &S::questCompleted);
}

void SlidingPuzzle::update() {
    if (questCompleted) return;
    if (isMoving) {
        justMove();
        // The order that a landing makes is seen in the next frame, and a tap must not undo it first.
        if (isMoving || inOrder()) return;
    } else if (CurrentTile && inOrder()) {
        questCompleted = true;
        return box->get<boxlevels::Level_eb2>().DoorsOpen(0);
    }
    engine::SceneObject* tapped = pickTappedObject(world());
    if (tapped && tapped->tag() == "slidingTile") take(*tapped);
}

void SlidingPuzzle::take(engine::SceneObject& tile) {
    const engine::Vec3 way = gap().localPosition() - tile.localPosition();
    // Only a direct neighbour has a sum of exactly 1: a diagonal one gives 2, and the gap itself
    // 0. The exact comparison needs tiles to rest on whole-numbered cells.
    if (std::abs(way.x) + std::abs(way.z) != 1) return;
    CurrentTile = tile;
    lastPosition = tile.localPosition();
    isMoving = true;
}

void SlidingPuzzle::justMove() {
    // The slide sounds once the tile is on its way, for as long as it goes.
    auto& sound = object().get<engine::AudioSource>();
    if (CurrentTile->localPosition() != lastPosition && !sound.isPlaying()) sound.play();
    // The gap's marker stays put until the landing, as the goal is read from it in each frame. The
    // tile keeps its own height.
    const engine::Vec3 goal{gap().localPosition().x, lastPosition.y, gap().localPosition().z};
    CurrentTile->setLocalPosition(
        engine::moveToward(CurrentTile->localPosition(), goal, kCellsPerSecond * frameTime()));
    if (CurrentTile->localPosition() != goal) return;
    isMoving = false;
    gap().setLocalPosition(lastPosition);
}

bool SlidingPuzzle::inOrder() const {
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const engine::Vec3 cell = tiles[i]->localPosition();
        // Tile 5 belongs at X 1, Z -1, since 5 % 3 - 1 is 1 and 5 / 3 is 1. The gap, as number 8,
        // is checked too and belongs at X 1, Z -2.
        if (engine::Vec2(cell.x, cell.z) != engine::Vec2(i % 3 - 1, -(i / 3))) return false;
    }
    return true;
}

}  // namespace puzzles
