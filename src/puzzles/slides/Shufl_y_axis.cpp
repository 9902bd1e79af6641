/*
 * Switches the key's collider on or off at each update from the drawer's local Y.
 */
#include "puzzles/slides/Shufl_y_axis.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<Shufl_y_axis> kShufl_y_axis("Shufl_y_axis");

void Shufl_y_axis::describe(engine::Schema<Shufl_y_axis>& schema) {
    describeDrag(schema, "minY", "maxY");
    schema.required("Key", &Shufl_y_axis::Key);
}

void Shufl_y_axis::update() {
    const float y = valueOf(Coordinate::LocalY);
    // With travel.min at -1, positions from -1 up to -0.6 enable the key, while -0.5 does not.
    Key->setEnabled(y == travel.min || (y > travel.min && y < -0.5f));
}

}  // namespace puzzles
