/*
 * Runs a timed chain: `callBottle` plays the animation, `water` starts the particles a second
 * later, and `cancelAnimBottle` finishes three seconds after that.
 */
#include "puzzles/props/Bottle.h"

#include "boxlevels/Level_8_1.h"
#include "engine/data/Registration.h"
#include "engine/time/Animation.h"
#include "engine/visual/Particles.h"

namespace puzzles {

const engine::Registration<Bottle> kBottle("Bottle");

void Bottle::describe(engine::Schema<Bottle>& schema) {
    schema.required("waterPS", &Bottle::waterPS).required("waterSymb", &Bottle::waterSymb);
    schema.required("on", &Bottle::on).required("Box", &Bottle::Box);
}

void Bottle::callBottle() {
    object().get<engine::Animation>().play();
    callAfter(1, &Bottle::water);
}

void Bottle::water() {
    waterPS->get<engine::Particles>().play();
    callAfter(3, &Bottle::cancelAnimBottle);
}

void Bottle::cancelAnimBottle() {
    object().setActive(false);
    // The picture changes before the box is told, so `completeWater` runs with the symbol already
    // switched.
    waterSymb->picture = on;
    Box->get<boxlevels::Level_8_1>().completeWater();
}

}  // namespace puzzles
