/*
 * Flips one tile for each accepted tap and, once all nine are on, turns the buttons and reports to
 * the box. `col` holds the state, and show() derives the picture from it, so a change to `col`
 * must be followed by show().
 */
#include "puzzles/grids/PuzzleCross.h"

#include <algorithm>

#include "boxlevels/Level_8_1.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace puzzles {

const engine::Registration<PuzzleCross> kPuzzleCross("PuzzleCross");

void PuzzleCross::describe(engine::Schema<PuzzleCross>& schema) {
    using S = PuzzleCross;
    schema.required("box", &S::box).required("GJ", &S::GJ).field("col", &S::col);
    schema.required("on", &S::on).required("off", &S::off).field("objButs", &S::objButs);
    schema.watch("airActive", &S::airActive).watch("airComplete", &S::airComplete);
    schema.method("FlipOnClick", &S::FlipOnClick).ignores({"but1"});
}

void PuzzleCross::start() {
    for (int tile = 0; tile < kTiles; ++tile) show(tile);
}

void PuzzleCross::FlipOnClick(int but) {
    if (!airActive || airComplete) return;
    // at() throws for a tile outside 0 to 8, before the unchecked uses of `but` below.
    col.at(but) = !col.at(but);
    show(but);
    engine::playSound(GJ[but]->object());
    CheckCode();
}

void PuzzleCross::CheckCode() {
    if (std::ranges::count(col, 1) != kTiles) return;
    for (const auto& button : objButs) {
        tween(*button).rotateBy({.y = -0.15f}).time(1.3f).delay(0.5f).ease("easeInOutSine");
    }
    engine::playSound(object());
    airComplete = true;
    auto& level = box->get<boxlevels::Level_8_1>();
    // The check runs a second later, by which time `AirComplete`, set on the next line, is already
    // true.
    level.callAfter(1, &boxlevels::Level_8_1::checkLightPortal);
    level.AirComplete = true;
}

}  // namespace puzzles
