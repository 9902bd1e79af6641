/*
 * Loads small scenes from YAML into a hidden window, paints them with a real Painter and checks
 * the colour of chosen pixels. The world is stepped, the painter draws it, and the capture is kept
 * in a bitmap that is read by logical position or by projecting a world point through the main
 * camera. A change to the world shows in the pixels only after the next capture, so tests change,
 * capture, then read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Environment.h"
#include "host/render/Painter.h"
#include "host/window/Window.h"
#include "support/TestWorld.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A scene seen from above and in front, at half the logical size.
struct Picture : tests::TestWorld {
    /// Unless `taken`, nothing is drawn yet.
    explicit Picture(const std::string& objects, const Files& files = {}, bool taken = true)
        : TestWorld("- {tag: MainCamera, at: [0, 3, -5], turn: [30, 0, 0], Camera: {}}" + objects, files) {
        if (taken) take();
    }

    // Waits for the baking, so the light in the picture does not depend on how fast the helpers
    // work. Anything that should see the world half ready calls look() instead.
    void take() {
        step();
        painter.scene().finishBaking(world);
        look();
    }
    void look() {
        painter.paint(world);
        frame = painter.capture();
    }
    // The window is half the logical 1280 by 720, so logical (640, 360) reads bitmap (320, 180).
    // The position must lie below 1280 and 720, or the halved one falls outside the bitmap.
    glm::ivec3 pixel(Vec2 logical) const {
        return frame.at(static_cast<int>(logical.x / 2), static_cast<int>(logical.y / 2));
    }
    glm::ivec3 at(Vec3 point) const { return pixel(world.mainCamera().worldToScreen(point)); }

    // The painter is built from the window, so the window has to be declared first. All three
    // members exist by the time the constructor's body calls take().
    Window window{{.width = 640, .height = 360, .hidden = true}};
    Painter painter{window, data};
    Bitmap frame{0, 0};
};

TEST(SceneRenderer, DrawsAThingWhereItsColliderIs) {
    const Picture picture(R"(
- at: [1.5, 0.5, 0]
  turn: [20, 35, 50]
  scale: [1, 2, 1]
  Mesh: {box: [1.6, 0.3, 0.8], offset: [0.3, 0, 0], material: {unlit: true}}
  BoxCollider: {size: [1.6, 0.3, 0.8], center: [0.3, 0, 0]}
)");
    int drawn = 0, apart = 0;
    // Samples every 8 logical pixels, which gives 160 columns by 90 rows. At each sample the drawn
    // picture and a physics ray through the same place must agree on whether the box is there.
    for (Vec2 place(1); place.y < 720; place.y += 8) {
        for (place.x = 1; place.x < 1280; place.x += 8) {
            const bool white = picture.pixel(place).r > 128;
            drawn += white;
            apart += white !=
                     picture.world.physics().cast(picture.world.mainCamera().rayThrough(place)).has_value();
            ASSERT_FALSE(white && place.x < 640) << "+X is to the right";
        }
    }
    EXPECT_GT(drawn, 300);
    // A few samples along the edges may disagree. With 301 drawn the integer division gives 10, so
    // at most 9 may. The check before it keeps an empty or tiny picture from passing.
    EXPECT_LT(apart, drawn / 30);
}

TEST(SceneRenderer, AShadowFollowsItsCasterAndLeavesNoStain) {
    Picture picture(R"(
- {Mesh: {quad: 8, axis: y}}
- {turn: [90, 0, 0], Light: {kind: directional}}
- {name: shelf, at: [-1.5, 1, 0], Mesh: {box: [1, 0.1, 1]}}
)");
    // The light shines straight down, so the shelf at x -1.5 darkens the floor point right beneath
    // it, while the point at 1.5 gives the unshadowed brightness.
    const Vec3 left(-1.5f, 0, 0), right(1.5f, 0, 0);
    const int lit = picture.at(right).g;
    EXPECT_LT(picture.at(left).g, lit - 60);

    // Same height, other side: the old place must return to the lit value and the new one must
    // darken, which fails if an earlier shadow is kept.
    picture.object("shelf").setPosition(right + engine::kUp);
    picture.take();
    EXPECT_NEAR(picture.at(left).g, lit, 3);
    EXPECT_LT(picture.at(right).g, lit - 60);

    picture.object("shelf").setActive(false);
    picture.take();
    EXPECT_NEAR(picture.at(right).g, lit, 3);
}

TEST(SceneRenderer, WhatMovesCastsAShadowOnlyInRealTime) {
    Picture picture(R"(
- {Mesh: {quad: 8, axis: y}}
- {at: [0, 3, 0], Light: {range: 20}}
- {at: [1, 1, 0], Mesh: {box: [0.8, 0.1, 0.8], moves: true}}
)");
    // The lamp at (0, 3, 0) and the block at (1, 1, 0) lie on a line that meets the floor at x
    // 1.5. The open point is as far from the lamp on the other side, so without a shadow both are
    // equally bright.
    const Vec3 open(-1.5f, 0, 0), behind(1.5f, 0, 0);
    EXPECT_NEAR(picture.at(behind).g, picture.at(open).g, 3);
    picture.world.environment().realTimeShadows = true;
    picture.take();
    EXPECT_LT(picture.at(behind).g, picture.at(open).g - 60);
}

TEST(SceneRenderer, AProjectorThrowsTheSilhouetteBehindItsCaster) {
    const Picture picture(R"(
- {Mesh: {quad: 8, axis: y, material: {unlit: true}}}
- {name: ring, at: [1, 2, 0], Mesh: {torus: [0.6, 0.15]}}
- {at: [0.5, 3, 0], turn: [90, 0, 0], Projector: {caster: ring, width: 4}}
)");
    // The ring's tube runs 0.6 from its centre at x 1, so it darkens 1.6, and the light passes
    // through the hole at 1. A silhouette mirrored about the projector's x of 0.5 would darken
    // -0.6 instead, so that point must stay bright.
    EXPECT_LT(picture.at({1.6f, 0, 0}).g, 60);
    EXPECT_GT(picture.at({1, 0, 0}).g, 250);
    EXPECT_GT(picture.at({-0.6f, 0, 0}).g, 250);
}

TEST(SceneRenderer, BlendsFromFarToNear) {
    const Picture picture(R"(
- {at: [0, 0, -0.1], Mesh: {quad: 2, material: {unlit: true, color: [1, 0, 0, 0.5]}}}
- {Mesh: {quad: 2, material: {unlit: true, color: [0, 0, 1, 0.5]}}}
)");
    // The red quad is nearer the camera. Blue goes first over black and gives 128, then red at
    // half strength adds 128 and halves the blue to 64. The wrong order would swap the two
    // numbers.
    EXPECT_NEAR(picture.at(Vec3(0)).r, 128, 3);
    EXPECT_NEAR(picture.at(Vec3(0)).b, 64, 3);
}

TEST(SceneRenderer, TheFirstRoomComesUpOutOfTheDarkOnceItIsReady) {
    Picture picture("\n- {Mesh: {quad: 4, material: {unlit: true}}}", {}, false);
    std::vector<int> shades;
    // Stops once the card is nearly white. The limit of 5000 frames ends the loop if it never gets
    // there, and the checks below then fail.
    for (int frame = 0; frame < 5000 && (shades.empty() || shades.back() < 250); ++frame) {
        picture.step();
        picture.look();
        shades.push_back(picture.at(Vec3(0)).g);
        // Meanwhile the helpers compile.
        if (shades.back() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(shades.front(), 0) << "the first frame does not wait for the room";
    EXPECT_GT(shades.back(), 250);
    EXPECT_TRUE(std::ranges::is_sorted(shades)) << "it only brightens";
    EXPECT_GE(std::ranges::count_if(shades, [](int shade) { return shade > 0 && shade < 250; }), 10)
        << "it comes up gradually";
}

TEST(SceneRenderer, ShowsTheLastPictureWhileTheNextSceneIsBuilt) {
    // The next scene has only the camera.
    Picture picture(
        "\n- {name: card, Mesh: {quad: 2, material: {unlit: true}}}",
        {{"scenes/next.yaml", "[{tag: MainCamera, at: [0, 3, -5], turn: [30, 0, 0], Camera: {}}]"}});
    ASSERT_GT(picture.at(Vec3(0)).g, 250);

    picture.world.loadSceneAsync("next");
    // Hidden in the world while the load is under way, so a bright pixel afterwards can only come
    // from the picture kept on the screen.
    picture.object("card").setActive(false);
    picture.step();
    ASSERT_TRUE(picture.world.loadingScene());
    picture.look();
    EXPECT_GT(picture.at(Vec3(0)).g, 250) << "the card is still on the screen";

    while (picture.world.loadingScene()) picture.step();
    // The new scene has nothing to draw, so the old picture must give way to a dark one.
    picture.take();
    EXPECT_LT(picture.at(Vec3(0)).g, 10);
}

}  // namespace
}  // namespace host
