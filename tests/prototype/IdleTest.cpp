/*
 * Places four components on one object and steps the world, expecting all four to load and none to
 * log an error.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(Idle, ComponentsThatDoNothingMayStillBePlaced) {
    tests::TestWorld test(R"(
- {name: trial, force: {}, m_up: {}, NewBehaviourScript: {}, Clamper: {}}
)");
    test.step(3);
    EXPECT_EQ(test.object("trial").components().size(), 4u);
    EXPECT_TRUE(test.takeErrors().empty());
}

}  // namespace
