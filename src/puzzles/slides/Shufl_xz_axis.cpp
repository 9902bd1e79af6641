/*
 * Slides the carpet along local Z and X from a single pointer movement, each axis with its own
 * travel, and sets the tutorial's carpDragged on each drag.
 */
#include "puzzles/slides/Shufl_xz_axis.h"

#include "engine/data/Registration.h"
#include "shell/TutorialController.h"

namespace puzzles {

const engine::Registration<Shufl_xz_axis> kShufl_xz_axis("Shufl_xz_axis");

void Shufl_xz_axis::describe(engine::Schema<Shufl_xz_axis>& schema) {
    describeDrag(schema, "minZ", "maxZ");
    describeTravel(schema, "minX", "maxX", &Shufl_xz_axis::sideways_);
    schema.required("TutorialController", &Shufl_xz_axis::TutorialController);
}

void Shufl_xz_axis::onDrag() {
    TutorialController->get<shell::TutorialController>().carpDragged = true;
    // Read once and kept, so that both axes work from the same movement.
    const engine::Vec2 movement = takeMovement();
    shift(Coordinate::LocalZ, -movement.y);
    shift(Coordinate::LocalX, -movement.x, sideways_);
}

}  // namespace puzzles
