/*
 * Lets a lid be lifted while its box is ajar but not yet open, and swings it back after release.
 * The box's state is asked for anew each time, so no copy here can go stale.
 */
#include "puzzles/turns/y_axis_drag.h"

#include "boxlevels/Level_3.h"
#include "boxlevels/Level_4.h"
#include "engine/data/Registration.h"
#include "puzzles/mechanics/LidState.h"

namespace puzzles {

const engine::Registration<y_axis_drag> kY_axis_drag("y_axis_drag");

void y_axis_drag::describe(engine::Schema<y_axis_drag>& schema) {
    describeDrag(schema, "minY", "maxY");
    schema.required("Box", &y_axis_drag::Box);
}

void y_axis_drag::update() {
    if (restoreRotation && !lidStateOf(*Box).boxOpened) turnBack(5);
}

void y_axis_drag::onDrag() {
    const LidState lid = lidStateOf(*Box);
    if (lid.boxPreOpened && !lid.boxOpened) shift(Coordinate::TurnX, takeMovement().y);
}

void y_axis_drag::onTriggerEnter(engine::SceneObject& other) {
    if (other.name() != "endPoint") return;
    // The name decides which level type is fetched, so "b3" must carry Level_3 and "b5" Level_4.
    // Another name does nothing.
    if (Box->name() == "b3") Box->get<boxlevels::Level_3>().BoxOpen();
    if (Box->name() == "b5") Box->get<boxlevels::Level_4>().BoxOpen();
}

}  // namespace puzzles
