/*
 * Counts the seconds of a hold in a routine that a release stops, and at the third sets the saved
 * box to 0 and notifies the menu.
 */
#include "shell/HoldResetButton.h"

#include "engine/data/Registration.h"
#include "shell/MenuScr.h"
#include "shell/Saved.h"

namespace shell {

const engine::Registration<HoldResetButton> kHoldResetButton("HoldResetButton");

void HoldResetButton::describe(engine::Schema<HoldResetButton>& schema) {
    schema.required("Menu", &HoldResetButton::Menu)
        .watch("timer", &HoldResetButton::timer)
        .watch("timerOn", &HoldResetButton::timerOn)
        .method("onButtonHold", &HoldResetButton::onButtonHold)
        .method("onButtonUp", &HoldResetButton::onButtonUp);
}

void HoldResetButton::onButtonHold() {
    // A second finger does not make the count run twice as fast.
    if (timerOn && timer == 0) run(count());
}

void HoldResetButton::onButtonUp() {
    stopRoutines();
    timer = 0;
}

engine::Routine HoldResetButton::count() {
    // The passes wait with timer at 1, 2 and 3; the first two are logged, and the third leaves the
    // loop after three seconds.
    for (timer = 1;; ++timer) {
        co_await engine::seconds(1);
        if (timer >= kSeconds) break;
        log(std::to_string(static_cast<int>(timer)));
    }
    // Nothing here sets this back to true, so further holds do nothing.
    timerOn = false;
    saved(world()).setInt(kCurrentBox, 0);
    Menu->get<MenuScr>().HideSettings("resetdata");
}

}  // namespace shell
