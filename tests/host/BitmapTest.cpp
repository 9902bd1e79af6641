#include <gmock/gmock.h>

#include "host/render/gl/Bitmap.h"

namespace host {
namespace {

/// A texture's smaller levels are made by halving: the sizes must be those that the driver expects.
TEST(Bitmap, HalvingRoundsDownAndAveragesColoursOrLight) {
    Bitmap odd(5, 3);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 3; ++y) odd.at(x, y) = Bitmap::Pixel(x % 2 == 0 ? 255 : 0, 0, 0, 255);
    }
    const Bitmap bytes = odd.halved();
    EXPECT_EQ(bytes.width, 2);
    EXPECT_EQ(bytes.height, 1);
    EXPECT_EQ(bytes.at(0, 0), Bitmap::Pixel(128, 0, 0, 255));

    // Half white and half black is half the light, which sRGB writes as 188.
    const Bitmap light = odd.halved(true);
    EXPECT_EQ(light.at(1, 0), Bitmap::Pixel(188, 0, 0, 255));

    const Bitmap last = Bitmap(1, 2).halved();
    EXPECT_EQ(last.width, 1);
    EXPECT_EQ(last.height, 1);
}

}  // namespace
}  // namespace host
