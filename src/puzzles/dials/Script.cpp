/*
 * Gives the disc the Y angle that followPointer returns and keeps its X and Z; without an angle
 * the disc stays put.
 */
#include "puzzles/dials/Script.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<Script> kScript("Script");

void Script::describe(engine::Schema<Script>& schema) { describeDial(schema); }

void Script::update() {
    if (const auto wanted = followPointer()) disc->setEuler({disc->euler().x, *wanted, disc->euler().z});
}

}  // namespace puzzles
