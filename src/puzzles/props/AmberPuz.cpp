/*
 * Sets `rightAngle` on the level's door when contact with "collision_point" begins and clears it
 * when that contact ends; objects of other names change nothing.
 */
#include "puzzles/props/AmberPuz.h"

#include "engine/data/Registration.h"
#include "rooms/Door_D2.h"

namespace puzzles {

const engine::Registration<AmberPuz> kAmberPuz("AmberPuz");

void AmberPuz::describe(engine::Schema<AmberPuz>& schema) { schema.required("Level", &AmberPuz::Level); }

void AmberPuz::report(const engine::SceneObject& other, bool touching) {
    if (other.name() == "collision_point") Level->get<rooms::Door_D2>().rightAngle = touching;
}

}  // namespace puzzles
