/*
 * Paints small interface scenes in a hidden window and compares single pixels with the colours
 * that should be there. Studio is a test world with a painter attached: paint() advances the world
 * a step, draws it and captures the frame, and at() then looks up a logical position in that
 * capture. Tests that need a picture make a bitmap, which goes through a PNG file into an image.
 * Nothing can be looked up before the first paint.
 */
#include "host/render/Painter.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "host/window/Window.h"
#include "support/TestWorld.h"

namespace host {
namespace {

using engine::Vec2;
using Pixel = Bitmap::Pixel;

const Pixel kBlack{0, 0, 0, 255};
// One value fills all four channels, so this is opaque.
const Pixel kWhite{255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};

/// A scene, painted in a window that is neither the size nor the shape of the logical screen.
struct Studio : tests::TestWorld {
    explicit Studio(const std::string& scene) : TestWorld(scene) {}

    void paint() {
        // Stepping first lets input sent just before take effect in the frame about to be drawn.
        step();
        painter.paint(world);
        frame = painter.capture();
    }
    // The 1280 by 720 logical screen fills 1920 by 1080 of the window, a scale of 1.5. The 120
    // rows left over are the bars, which the captured frame does not include.
    Pixel at(int x, int y) const { return frame.at(x * 3 / 2, y * 3 / 2); }

    /// Gives the object's image a picture made by the test.
    void dress(std::string_view name, const Bitmap& bitmap) {
        bitmap.save(picture.path() / "picture.png");
        get<engine::Image>(name).sprite = std::make_shared<engine::PictureFile>(engine::PictureFile{
            "picture", picture.path() / "picture.png", Vec2(bitmap.width, bitmap.height)});
    }

    tests::TempFolder picture;
    // The painter draws into this window, so it must be built first and destroyed last.
    Window window{{.width = 1920, .height = 1200, .hidden = true}};
    Painter painter{window, data};
    Bitmap frame{0, 0};
};

TEST(Painter, LayersByCanvasOrderAndThenByTheTree) {
    Studio studio(R"(
- name: loader
  Canvas: {order: 100}
  children:
    - {name: cover, at: [300, 100, 0], Image: {size: 40, color: "#0000ff"}}
- Canvas: {}
  children:
    - at: [200, 100, 0]
      Image: {size: [300, 100], color: "#ff0000"}
      children:
        - {Canvas: {order: -1}, at: [-50, 0, 0], Image: {size: [20, 200]}}
        - {at: [100, 0, 0], Image: {size: [160, 60], color: "#00ff00"}}
    - {at: [230, 100, 0], Image: {size: 10}}
    - {at: [640, 360, 0], Image: {size: [1280, 720], color: "#ffffff00"}}
)");
    studio.paint();
    // The white strip is a child of the red image, but its canvas has order -1, so red covers it
    // and it shows only above red's top edge at y = 150.
    EXPECT_EQ(studio.at(150, 180), kWhite);
    EXPECT_EQ(studio.at(150, 100), kRed);
    EXPECT_EQ(studio.at(260, 100), kGreen);
    EXPECT_EQ(studio.at(230, 100), kWhite);
    // The loader comes first in the tree, yet its order of 100 puts it above the rest. The
    // full-screen image drawn after the others has no alpha and leaves no trace.
    EXPECT_EQ(studio.at(300, 100), kBlue);

    studio.get<engine::Image>("cover").size = Vec2(4000);
    studio.paint();
    EXPECT_EQ(studio.at(150, 100), kBlue);
    // This captures the whole window, where the lower bar is (1200 - 1080) / 2 = 60 rows high, so
    // row 30 lies in it.
    EXPECT_EQ(Bitmap::capture(studio.window.surface()).at(900, 30), kBlack) << "it spills onto the bars";
}

TEST(Painter, DrawsATurnedAndScaledImageJustWhereItTakesHits) {
    Studio studio(R"(
- Canvas: {}
  at: [640, 360, 0]
  Image: {size: [1280, 720], color: "#000000"}
  children:
    - {name: card, at: [-90, 40, 7], turn: [0, 0, 30], scale: [2, 0.8, 1], Image: {size: [250, 200], pivot: [0.2, 1]}}
)");
    studio.paint();
    const auto& card = studio.get<engine::Image>("card");
    // The pivot is at (550, 400). Turned back by 30 degrees, the offset (300, 140) is about (330,
    // -29), inside a card that reaches from -100 to 400 and from -160 to 0. Turned the other way
    // it would miss.
    EXPECT_TRUE(card.contains({850, 540})) << "a positive turn is anticlockwise";
    for (int y = 0; y < 720; y += 8) {
        for (int x = 0; x < 1280; x += 8) {
            const Pixel pixel = studio.at(x, y);
            // Pixels on a smoothed edge are neither colour and say nothing about a hit.
            if (pixel != kWhite && pixel != kBlack) continue;
            // Pixel 1.5 * x has its centre half a pixel further on, which is a third of a logical
            // one.
            ASSERT_EQ(card.contains(Vec2(x, y) + 1 / 3.f), pixel == kWhite) << x << "," << y;
        }
    }
}

TEST(Painter, AHeldButtonShadesItsChildrenUntilItIsReleasedOrHidden) {
    Studio studio(R"(
- name: button
  Canvas: {}
  at: [100, 100, 0]
  Image: {color: "#ff0000"}
  Button: {}
  children: [{Image: {size: 20}}]
)");
    for (bool hide : {false, true}) {
        studio.world.input().fingerDown(0, {100, 100});
        studio.paint();
        // The child is white, and 204 is 0.8 of 255: the shade reaches it from the button above.
        EXPECT_EQ(studio.at(100, 100), Pixel(204, 204, 204, 255));

        studio.object("button").setActive(!hide);
        studio.world.input().fingerUp(0);
        // In the second round the finger is lifted while the button is hidden, and this step
        // passes before it returns. It must not come back still held.
        studio.step();
        studio.object("button").setActive(true);
        studio.paint();
        EXPECT_EQ(studio.at(100, 100), kWhite);
    }
}

TEST(Painter, ASlicedPictureIsUprightAndKeepsItsBorder) {
    Studio studio(
        "[{name: panel, Canvas: {}, Image: {size: [600, 300], pivot: 0, slice: 20, sliceInPicture: 4}}]");
    Bitmap picture(16, 16);
    // The left 4 columns are red, the upper 4 rows blue, and row 0 is the lowest.
    for (int i = 0; i < 16 * 16; ++i) picture.pixels[i] = i % 16 < 4 ? kRed : i / 16 >= 12 ? kBlue : kGreen;
    studio.dress("panel", picture);
    studio.paint();
    EXPECT_EQ(studio.at(10, 150), kRed);
    // The border stays 20 wide. Plain stretching would make red 4 / 16 * 600 = 150 wide and cover
    // this point, just as blue would reach down to 225 and cover y = 250.
    EXPECT_EQ(studio.at(80, 150), kGreen);
    EXPECT_EQ(studio.at(300, 290), kBlue);
    EXPECT_EQ(studio.at(300, 250), kGreen);
}

TEST(Painter, AWhiteIconHasNoDarkFringeOnWhite) {
    Studio studio(
        "[{Canvas: {}, Image: {size: 400}, children: [{name: icon, Image: {size: 100, pivot: 0}}]}]");
    Bitmap icon(5, 5);
    icon.at(2, 2) = kWhite;
    studio.dress("icon", icon);
    studio.paint();
    // The row runs through the one white pixel, across both of its soft sides. Mixing it with the
    // colour of its transparent neighbours would darken the white behind.
    for (int x = 0; x < 100; ++x) ASSERT_GE(studio.at(x, 50).r, 254) << x;

    // It begins as a PNG does and then stops, so loading must fail with an error that names the
    // file.
    studio.picture.write("torn.png", "\x89PNG\r\n\x1a\n and no more");
    EXPECT_THAT([&] { Bitmap::load(studio.picture.path() / "torn.png"); },
                testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("torn.png")));
}

TEST(Painter, AHugeLetterIsUprightAndSharp) {
    Studio studio(R"(
- {Canvas: {}, at: [640, 360, 0], Image: {size: [1280, 720], color: "#000000"}, Text: {text: Ғ, size: 700, fontSize: 600}}
)");
    studio.paint();
    const auto inkOfRow = [&](int y) {
        int solid = 0;
        int blurred = 0;
        for (int x = 0; x < 1280; ++x) {
            solid += studio.at(x, y) == kWhite;
            blurred += studio.at(x, y) != kWhite && studio.at(x, y) != kBlack;
        }
        // A sharp outline leaves a mixed pixel or two at each side of the ink, while a small
        // letter blown up would leave many.
        EXPECT_LE(blurred, 4) << "row " << y;
        return solid;
    };
    // The wide arm belongs near the top and the narrow stem below. Upside down, the two counts
    // would not fit their rows.
    EXPECT_GT(inkOfRow(555), 200) << "the arm";
    EXPECT_NEAR(inkOfRow(170), 52, 10) << "the stem";
}

}  // namespace
}  // namespace host
