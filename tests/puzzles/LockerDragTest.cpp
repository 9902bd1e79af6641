/*
 * Steps a LockerDrag whose Box holds nothing but the latch itself, and expects no error to be
 * logged.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(LockerDrag, DoesNothingAtItsEndOnABoxWithoutACompass) {
    tests::TestWorld test(R"(
- name: plain_box
  children: [{name: latch, turn: [-0.5, 0, 0, 1], LockerDrag: {Box: /plain_box, minY: -0.5, maxY: 0}}]
)");
    test.step(3);
    EXPECT_TRUE(test.takeErrors().empty());
}

}  // namespace
