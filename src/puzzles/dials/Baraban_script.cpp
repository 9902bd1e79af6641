/*
 * Points the drum straight at the pointer's screen angle on each drag, as its Y angle, with X and
 * Z set to 0.
 */
#include "puzzles/dials/Baraban_script.h"

#include "engine/data/Registration.h"
#include "puzzles/mechanics/ScreenAngleDrag.h"

namespace puzzles {

const engine::Registration<Baraban_script> kBaraban_script("Baraban_script");

void Baraban_script::describe(engine::Schema<Baraban_script>& schema) { schema.ignores({"LookAtMove"}); }

void Baraban_script::onDrag() { object().setEuler({0, pointerAngleAround(object()), 0}); }

}  // namespace puzzles
