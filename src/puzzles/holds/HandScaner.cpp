/*
 * Tells the timer each frame whether both pads are touched, and gives it scan() to run for a hold.
 * A finished scan sets `done_`, which ends the updates, so the door is told to open only once.
 */
#include "puzzles/holds/HandScaner.h"

#include "engine/data/Registration.h"
#include "rooms/Door_L8.h"

namespace puzzles {

const engine::Registration<HandScaner> kHandScaner("HandScaner");

void HandScaner::describe(engine::Schema<HandScaner>& schema) {
    schema.required("level", &HandScaner::level);
    schema.method("pressBut", &HandScaner::pressBut).method("releaseBut", &HandScaner::releaseBut);
}

void HandScaner::update() {
    if (!done_) timer_.update(*this, leftScanTouched && rightScanTouched, [this] { return scan(); });
}

engine::Routine HandScaner::scan() {
    co_await engine::seconds(5);
    done_ = true;
    level->get<rooms::Door_L8>().DoorsPreOpen();
    log("Hands scanned");
}

}  // namespace puzzles
