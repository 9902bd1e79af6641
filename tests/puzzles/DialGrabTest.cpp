#include <gtest/gtest.h>

#include "puzzles/mechanics/DialGrab.h"

namespace puzzles {
namespace {

// A dial's count follows its disc the short way round, over the seam and over many turns; a half turn is
// taken the way that the new angle lies, so that a key turned back half a turn stops at its start.
TEST(DialCount, TurnsTheShortWayRound) {
    struct Case {
        float last, now, turn;
    };
    for (const Case& c : {Case{-1, 0, 1}, Case{359, 0, 1}, Case{1790, 10, 20}, Case{5, 355, -10},
                          Case{10, 190, 180}, Case{10, -170, -180}, Case{190, 10, -180}, Case{0, 540, 180},
                          Case{0, -540, -180}, Case{720, 0, 0}}) {
        EXPECT_EQ(turnSince(c.last, c.now), c.turn) << c.last << " to " << c.now;
    }
}

}  // namespace
}  // namespace puzzles
