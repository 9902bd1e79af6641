/*
 * Passes the held state of a pad on to the safe's keypad and blends a colour back and forth while
 * it lasts. Press and release both go through setPressed(), which keeps the copy in Safe_keypad
 * equal to the one here.
 */
#include "puzzles/keypads/Scan_Hold.h"

#include <cmath>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Mesh.h"
#include "puzzles/keypads/Safe_keypad.h"

namespace puzzles {

const engine::Registration<Scan_Hold> kScan_Hold("Scan_Hold");

void Scan_Hold::describe(engine::Schema<Scan_Hold>& schema) {
    using S = Scan_Hold;
    schema.required("Keypad", &S::Keypad).required("Scaner", &S::Scaner).field("duration", &S::duration);
    schema.field("colorStart", &S::colorStart).field("colorEnd", &S::colorEnd);
    schema.watch("scanPressed", &S::scanPressed).method("OnPDown", &S::OnPDown).method("OnPUp", &S::OnPUp);
}

void Scan_Hold::OnPDown() {
    setPressed(true);
    engine::playSound(object());
    log("holded");
}

void Scan_Hold::OnPUp() {
    setPressed(false);
    // update() stops tinting once the pad is released, so without this the colour would stay
    // wherever the pulse had got to.
    tint(colorStart);
    object().get<engine::AudioSource>().stop();
}

void Scan_Hold::update() {
    if (!scanPressed) return;
    // remainder() runs from -duration to duration, and abs() folds that into a rise and a fall.
    // With a duration of 0.5, a time of 0.75 gives -0.25, then 0.25, which is half of the blend.
    // duration must not be zero.
    const float thereAndBack = std::abs(std::remainder(world().time(), 2 * duration));
    tint(engine::lerp(colorStart, colorEnd, thereAndBack / duration));
}

void Scan_Hold::setPressed(bool pressed) {
    scanPressed = pressed;
    Keypad->get<Safe_keypad>().scanPressed = pressed;
}

void Scan_Hold::tint(engine::Color color) const { Scaner->get<engine::Mesh>().ownMaterial().color = color; }

}  // namespace puzzles
