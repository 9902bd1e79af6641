/*
 * Checks how clicks in windows of several shapes map to the logical 1280 by 720 picture.
 */
#include <gtest/gtest.h>

#include "host/window/Window.h"

namespace host {
namespace {

using engine::Vec2;

// At 1024 by 768 the picture is 576 high with bars of 96. A click at y 48 lies in the upper bar
// and maps above the picture, to 780.
TEST(Letterbox, AClickLandsOnTheLogicalPixelThatIsDrawnUnderIt) {
    const struct {
        int width, height;
        Vec2 click, logical;
    } cases[] = {
        {1920, 1080, {0, 0}, {0, 720}},     {1920, 1080, {480, 810}, {320, 180}},
        {1024, 768, {0, 96}, {0, 720}},     {1024, 768, {1024, 672}, {1280, 0}},
        {1024, 768, {512, 48}, {640, 780}}, {2000, 720, {360, 700}, {0, 20}},
    };
    for (const auto& [width, height, click, logical] : cases) {
        const Window window({.width = width, .height = height, .hidden = true});
        EXPECT_LT(glm::distance(window.toLogical(click), logical), 0.01f) << width << " at " << click.x;
    }
}

}  // namespace
}  // namespace host
