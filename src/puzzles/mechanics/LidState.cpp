/*
 * Finds the level component that belongs to a box's name and copies its two flags out, so callers
 * need not know the level types.
 */
#include "puzzles/mechanics/LidState.h"

#include "boxlevels/Level_1.h"
#include "boxlevels/Level_2.h"
#include "boxlevels/Level_3.h"
#include "boxlevels/Level_4.h"

namespace puzzles {
namespace {

// Relies on field names alone: a `Level` must have both `boxPreOpened` and `boxOpened`.
template <class Level>
LidState stateOf(const engine::SceneObject& box) {
    const Level& level = box.get<Level>();
    return {level.boxPreOpened, level.boxOpened};
}

}  // namespace

LidState lidStateOf(const engine::SceneObject& box) {
    if (box.name() == "b1") return stateOf<boxlevels::Level_1>(box);
    if (box.name() == "b2") return stateOf<boxlevels::Level_2>(box);
    if (box.name() == "b3") return stateOf<boxlevels::Level_3>(box);
    // The numbers part here: "b5" carries `Level_4`.
    if (box.name() == "b5") return stateOf<boxlevels::Level_4>(box);
    return {};
}

}  // namespace puzzles
