/*
 * Passes the button's number to the board when the button is released, then moves it in and back
 * out. The way back starts from the callback of the way in, and the board's sound plays at that
 * point.
 */
#include "puzzles/encoders/ButPress.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/encoders/NixieScript.h"
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {
namespace {

constexpr PressTween kStroke{.property = PressTween::Property::WorldPosition,
                             .pressed = {.z = 1.0096f},
                             .rest = {.z = 1.034f},
                             .time = 0.1f};

}  // namespace

const engine::Registration<ButPress> kButPress("ButPress");

void ButPress::describe(engine::Schema<ButPress>& schema) {
    schema.required("Box", &ButPress::Box).required("but", &ButPress::but);
}

void ButPress::onRelease() {
    // The board is told before the stroke starts, so the number does not wait for the movement,
    // and a release during a running stroke counts too.
    Box->get<NixieScript>().PressButton(but);
    kStroke.stroke(*this, object(), kStroke.pressed, [this] { ReleaseButton(); });
}

void ButPress::ReleaseButton() {
    kStroke.stroke(*this, object(), kStroke.rest);
    engine::playSound(*Box);
}

}  // namespace puzzles
