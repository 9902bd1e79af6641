/*
 * Loads a CardEncoder with one start position spliced into its scene text, and checks that a
 * position outside the wheel stops the load with a DataError.
 */
#include <gmock/gmock.h>

#include "engine/data/Node.h"
#include "support/TestWorld.h"

namespace puzzles {
namespace {

// A wheel set beyond its symbols would show what lies past them.
TEST(CardEncoder, RefusesAWheelThatStartsBeyondItsSymbols) {
    const auto load = [](const std::string& start) {
        tests::TestWorld(R"(
- name: screen
  CardEncoder:
    values: [w1, w2, w3, w4]
    code: [A, "0", "0", "0"]
    message: status
    Messages: ["", "", "", ""]
    GreenFont: "#00ff00"
    RedFont: "#ff0000"
    BlackFont: "#000000"
    )" + start + R"(
  children:
    - {name: status, TextMesh: {text: ""}}
    - {name: w1, TextMesh: {text: A}}
    - {name: w2, TextMesh: {text: "0"}}
    - {name: w3, TextMesh: {text: "0"}}
    - {name: w4, TextMesh: {text: "0"}}
)");
    };
    // Positions count from zero, so 25 is the last that alphaPos takes and 26 the first it
    // refuses. For num2Pos 10 is already too far, and -1 shows that the lower end is guarded as
    // well.
    EXPECT_NO_THROW(load("alphaPos: 25"));
    for (const char* start : {"alphaPos: 26", "num2Pos: 10", "num3Pos: -1"}) {
        EXPECT_THAT([&] { load(start); }, testing::ThrowsMessage<engine::DataError>(
                                              testing::HasSubstr("beyond the wheel's symbols")))
            << start;
    }
}

}  // namespace
}  // namespace puzzles
