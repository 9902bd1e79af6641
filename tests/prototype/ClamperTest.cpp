/*
 * Checks that an angle is held between -30 and 30 but handed back as 0 to 360, so -50 gives 330.
 */
#include <gtest/gtest.h>

#include "prototype/gadgets/Turners.h"

namespace prototype {
namespace {

TEST(Clamper, HoldsAnAngleInARangeThatRunsThroughZero) {
    constexpr std::pair<float, float> kCases[] = {{10, 10}, {-10, 350}, {50, 30}, {-50, 330}, {370, 10}};
    for (const auto& [angle, held] : kCases)
        EXPECT_FLOAT_EQ(Clamper::ClampAngle(angle, -30, 30), held) << angle;
}

}  // namespace
}  // namespace prototype
