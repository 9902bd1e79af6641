/*
 * Rewrites the displayed time and the password of the KeyCoder on LaptopKeypad at every update, so
 * the two change together with the minute.
 */
#include "puzzles/keypads/ClockScript.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/visual/TextMesh.h"
#include "puzzles/keypads/KeyCoder.h"

namespace puzzles {
namespace {

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

const engine::Registration<ClockScript> kClockScript("ClockScript");

void ClockScript::describe(engine::Schema<ClockScript>& schema) {
    schema.required("LaptopKeypad", &ClockScript::LaptopKeypad).watch("textClock", &ClockScript::textClock);
}

void ClockScript::update() {
    const engine::ClockTime now = world().services().device.clock();
    textClock = twoDigits(now.hour) + ":" + twoDigits(now.minute);
    object().get<engine::TextMesh>().text = textClock;
    // Without the colon this is the four characters that KeyCoder needs: 9:07 gives "0907", where
    // unpadded numbers would give "97" and be ignored as too short.
    LaptopKeypad->get<KeyCoder>().pass = twoDigits(now.hour) + twoDigits(now.minute);
}

}  // namespace puzzles
