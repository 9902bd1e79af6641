/*
 * Runs one coroutine from start to end: it waits for the lamps, then for the lock, and directs the
 * box's focus at each stage.
 */
#include "glue/LampBoxWorks.h"

#include "boxlevels/Level_5.h"
#include "engine/data/Registration.h"
#include "engine/time/Animation.h"
#include "puzzles/grids/GlowLampsPuz.h"
#include "rooms/DoorHandle.h"
#include "shell/ImageFade.h"

namespace glue {

const engine::Registration<LampBoxWorks> kLampBoxWorks("LampBoxWorks");

void LampBoxWorks::describe(engine::Schema<LampBoxWorks>& schema) {
    using S = LampBoxWorks;
    schema.required("box", &S::box).required("lamps", &S::lamps).required("lock", &S::lock);
    schema.required("keypadCut", &S::keypadCut).required("batterySpot", &S::batterySpot);
    schema.required("batteryHint", &S::batteryHint);
}

// Each wait polls once a frame and the steps run once, in this order. A lock that opened early is
// therefore noticed only after the keypad stage is over.
engine::Routine LampBoxWorks::work() {
    const shell::ImageFade& gui = shell::gui(world());
    while (!lamps->completed || !gui.inPlay()) co_await engine::nextFrame;
    box->FocusOnElement(*keypadCut);
    lamps->movePlatform();
    while (!gui.inPlay()) co_await engine::nextFrame;
    box->unFocus();

    while (!lock->lockOpened) co_await engine::nextFrame;
    // The lock may open while the box is focused on something else, so that focus is dropped
    // before batterySpot takes it.
    box->unFocus();
    box->FocusOnElement(*batterySpot);
    box->SendHint(batteryHint);
    lock->object().get<engine::Animation>().play();
}

}  // namespace glue
