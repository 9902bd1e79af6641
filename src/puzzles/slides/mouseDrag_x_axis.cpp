/*
 * Lets the pin slide along world X only while the level's shtiftPressed is set and shtiftReleased
 * is not. The class holds no progress of its own; both flags live in Level_3.
 */
#include "puzzles/slides/mouseDrag_x_axis.h"

#include "boxlevels/Level_3.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "puzzles/mechanics/InputBlocked.h"

namespace puzzles {

const engine::Registration<mouseDrag_x_axis> kMouseDrag_x_axis("mouseDrag_x_axis");

void mouseDrag_x_axis::describe(engine::Schema<mouseDrag_x_axis>& schema) {
    describeDrag(schema, "minX", "maxX");
    schema.required("Box", &mouseDrag_x_axis::Box);
}

void mouseDrag_x_axis::onDrag() {
    const auto& level = Box->get<boxlevels::Level_3>();
    if (!level.shtiftPressed || level.shtiftReleased) return;
    if (!inputBlocked(world())) shift(Coordinate::WorldX, takeMovement().x);
}

void mouseDrag_x_axis::onRelease() {
    auto& level = Box->get<boxlevels::Level_3>();
    // This follows any release while the lock is open, the end of a drag as well as a tap.
    if (level.lockOpened) level.PressOnShtift();
}

}  // namespace puzzles
