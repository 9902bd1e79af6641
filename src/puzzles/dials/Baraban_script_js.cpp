/*
 * Only registers the component; the header's inline handlers do the turning.
 */
#include "puzzles/dials/Baraban_script_js.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<Baraban_script_js> kBaraban_script_js("Baraban_script_js");

}  // namespace puzzles
