#include <SDL_video.h>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"
#include "host/render/Painter.h"
#include "host/window/Window.h"
#include "support/TestWorld.h"

namespace host {
namespace {

using engine::Vec3;

/// A lit room with a part that can move, and UI over it, painted twice each frame: by a painter that
/// passes over frames that would look as the last, and by one that draws every frame.
struct TwoPainters : tests::TestWorld {
    TwoPainters()
        : TestWorld(R"(
- {tag: MainCamera, name: camera, at: [0, 1.5, -4], turn: [15, 0, 0], Camera: {}}
- {name: lamp, at: [0, 2.5, -1], Light: {color: [1, 0.8, 0.6], intensity: 2, range: 8}}
- {name: floor, Mesh: {box: [6, 0.1, 6], material: {color: [0.5, 0.4, 0.3], pattern: boards}}}
- {name: part, at: [0, 0.5, 0], Mesh: {moves: true, shadow: false, box: [0.8, 0.8, 0.8], material: {unlit: true, color: [0.2, 0.5, 0.8]}}}
- Canvas: {}
  children:
    - {name: caption, at: [640, 80, 0], Text: {text: Closed, size: [600, 80], fontSize: 48}}
    - {name: panel, at: [640, 1440, 0], Image: {size: [500, 300], radius: 20, color: "#20242c"}}
)") {
        step();
        for (Painter* each : {&still, &every}) each->scene().finishBaking(world);
        every.drawEveryFrame(true);
    }

    /// Steps once, and paints with both. Returns whether the still painter drew.
    bool frame() {
        step();
        const bool drawn = still.paint(world);
        if (drawn) shown = still.capture();
        every.paint(world);
        afresh = every.capture();
        return drawn;
    }
    /// Returns how many frames were drawn before the picture settled.
    int settle() {
        int drawn = 0;
        while (frame() && drawn < 100) ++drawn;
        return drawn;
    }

    Window window{{.width = 640, .height = 360, .hidden = true}};
    Painter still{window, data};
    Painter every{window, data};
    Bitmap shown{0, 0}, afresh{0, 0};
};

TEST(StillPicture, SettlesOnWhatDrawingEveryFrameShows) {
    TwoPainters room;
    EXPECT_LT(room.settle(), 12) << "the averaged frames are all drawn soon";
    ASSERT_TRUE(room.shown == room.afresh);
    for (int frame = 0; frame < 30; ++frame) ASSERT_FALSE(room.frame()) << "nothing has changed";
    EXPECT_TRUE(room.shown == room.afresh) << "the settled picture is the one that is drawn afresh";
}

TEST(StillPicture, ShowsEachChangeOnTheNextFrameJustAsDrawingEveryFrameWould) {
    const std::pair<const char*, std::function<void(TwoPainters&)>> kChanges[] = {
        {"a part that moves",
         [](TwoPainters& room) {
             room.object("part").setPosition({0.6f, 0.5f, 0});
         }},
        {"a recoloured part",
         [](TwoPainters& room) {
             room.get<engine::Mesh>("part").ownMaterial().color = {0.9f, 0.2f, 0.1f};
         }},
        {"a panel that slides in",
         [](TwoPainters& room) {
             room.object("panel").setPosition({640, 360, 0});
         }},
        {"a text in another language",
         [](TwoPainters& room) { room.get<engine::Text>("caption").text = "Жабық"; }},
        {"a camera that turns",
         [](TwoPainters& room) {
             room.object("camera").setEuler({15, 2, 0});
         }},
    };
    for (const auto& [name, change] : kChanges) {
        SCOPED_TRACE(name);
        TwoPainters room;
        room.settle();
        const Bitmap settled = room.shown;

        change(room);
        ASSERT_TRUE(room.frame()) << "the change is drawn at once";
        EXPECT_FALSE(room.shown == settled);
        EXPECT_TRUE(room.shown == room.afresh);
        // Light baked again after a move may come in a while later, and be drawn then.
        int still = 0;
        for (int frame = 0; frame < 3000 && still < 30; ++frame) {
            if (room.frame()) {
                still = 0;
                ASSERT_TRUE(room.shown == room.afresh) << "on frame " << frame;
            } else {
                ++still;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        EXPECT_EQ(still, 30) << "it settles again";
        EXPECT_TRUE(room.shown == room.afresh);
    }
}

// Light that is baked again comes in when its bake is done, which differs between two painters; so a lamp
// is watched by one alone.
TEST(StillPicture, ShowsADimmedLampOnTheNextFrame) {
    TwoPainters room;
    room.settle();
    const Bitmap settled = room.shown;
    room.get<engine::Light>("lamp").intensity = 1;
    ASSERT_TRUE(room.frame());
    EXPECT_FALSE(room.shown == settled);
    int still = 0;
    for (int frame = 0; frame < 3000 && still < 30; ++frame) {
        still = room.frame() ? 0 : still + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(still, 30) << "it settles again";
}

TEST(StillPicture, ShowsAResizedWindowOnTheNextFrame) {
    TwoPainters room;
    room.settle();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 450);
    ASSERT_TRUE(room.frame());
    // A window drawn to memory keeps its first size, so only the size of the picture can be told.
    EXPECT_EQ(room.shown.width, 800);
}

TEST(StillPicture, DrawsAgainWhenAskedAsWhenTheWindowHasLostItsPicture) {
    TwoPainters room;
    room.settle();
    room.still.invalidate();
    EXPECT_TRUE(room.frame());
    EXPECT_TRUE(room.shown == room.afresh);
    EXPECT_FALSE(room.frame());
}

}  // namespace
}  // namespace host
