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

/// Pictures are stretched to sides of powers of two: the corners stay, and what lies between is mixed.
TEST(Bitmap, ResizingKeepsTheCornersAndMixesBetween) {
    Bitmap row(3, 1);
    row.at(0, 0) = Bitmap::Pixel(0, 0, 0, 255);
    row.at(1, 0) = Bitmap::Pixel(90, 0, 0, 255);
    row.at(2, 0) = Bitmap::Pixel(180, 0, 0, 255);
    const Bitmap wide = row.resized(4, 2);
    ASSERT_EQ(wide.width, 4);
    ASSERT_EQ(wide.height, 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(wide.at(0, y).r, 0);
        EXPECT_EQ(wide.at(1, y).r, 56);  // Five eighths of the way from the first to the second.
        EXPECT_EQ(wide.at(3, y).r, 180);
        EXPECT_EQ(wide.at(3, y).a, 255);
    }
    EXPECT_EQ(wide.resized(2, 1).at(1, 0).r, 152);
}

}  // namespace
}  // namespace host
