/*
 * Chains tweens so that one screen has shrunk away before the other grows.
 */
#include "puzzles/keypads/LaptopScript.h"

#include "engine/data/Registration.h"

namespace puzzles {

const engine::Registration<LaptopScript> kLaptopScript("LaptopScript");

void LaptopScript::describe(engine::Schema<LaptopScript>& schema) {
    schema.required("passScreen", &LaptopScript::passScreen)
        .required("coderScreen", &LaptopScript::coderScreen);
}

void LaptopScript::HidePassScreen() {
    tween(*passScreen)
        .scaleTo({0, 0, 0})
        .time(0.2f)
        .delay(0.5f)
        .ease("linear")
        .then(&LaptopScript::DisablePS);
}

// Runs when the shrinking ends, about 0.7 seconds after HidePassScreen(). The second screen waits
// another half second and reaches full size at about 1.4 seconds.
void LaptopScript::DisablePS() {
    passScreen->setActive(false);
    coderScreen->setActive(true);
    tween(*coderScreen).scaleTo({1, 1, 1}).time(0.2f).delay(0.5f).ease("linear");
}

}  // namespace puzzles
