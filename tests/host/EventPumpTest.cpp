/*
 * Feeds made-up SDL events through the real queue and reads what the game's input makes of them.
 * Rig owns a hidden window, an input and the pump that joins them, and its helpers fill in one
 * kind of event each. The tests cover the way from window pixels to logical ones, the numbering of
 * fingers and the filter on keys.
 */
#include "host/window/EventPump.h"

#include <gtest/gtest.h>

#include "host/window/Window.h"

namespace host {
namespace {

using engine::Key;
using engine::Vec2;

struct Rig {
    explicit Rig(int width = 1280, int height = 720, bool devKeys = false)
        : window({.width = width, .height = height, .hidden = true}), events(window, input, devKeys) {}

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.pump();
        // Input gathered by the pump becomes visible at the start of a step, so every event sent
        // gets a step of its own.
        input.beginStep();
    }
    void press(int x, int y) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
    }
    void touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        // SDL gives a finger's place as a fraction of the window, from 0 to 1, unlike the mouse's
        // pixels.
        send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    }
    void type(SDL_Keycode code) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}});
    }

    Window window;
    engine::Input input;
    // Declared last because it is constructed with the window and the input, which must exist
    // before it and outlive it.
    EventPump events;
};

TEST(EventPump, AClickLandsOnTheLogicalPixelThatIsDrawnUnderIt) {
    const struct {
        int width, height, x, y;
        std::optional<Vec2> logical;
    } cases[] = {
        {1920, 1080, 480, 810, Vec2(320, 180)}, {1024, 768, 0, 96, Vec2(0, 720)},
        {1024, 768, 768, 528, Vec2(960, 180)},  {1024, 768, 512, 48, std::nullopt},
        {2000, 720, 380, 700, Vec2(20, 20)},    {2000, 720, 1700, 300, std::nullopt},
    };
    for (const auto& [width, height, x, y, logical] : cases) {
        SCOPED_TRACE(testing::Message() << x << "," << y << " of " << width << "x" << height);
        Rig rig(width, height);
        rig.press(x, y);
        ASSERT_EQ(rig.input.pointerPressed(), logical.has_value());
        if (logical) {
            EXPECT_LT(glm::distance(rig.input.pointer(), *logical), 0.01f);
        }
    }
}

TEST(EventPump, FingersKeepTheirNumbersAndFreeThemWhenLifted) {
    Rig rig(1024, 768);
    // The identifiers differ above the 32nd bit alone, so cutting them to an int would make the
    // fingers one.
    rig.touch(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.5f);
    rig.touch(SDL_FINGERDOWN, 2LL << 40, 0.25f, 0.5f);
    rig.touch(SDL_FINGERUP, 1LL << 40, 0.5f, 0.5f);
    rig.touch(SDL_FINGERMOTION, 2LL << 40, 0.25f, 0.125f);
    rig.touch(SDL_FINGERDOWN, 3LL << 40, 0.5f, 0.5f);

    const auto touches = rig.input.touches();
    ASSERT_EQ(touches.size(), 2u);
    // Lifting the first finger frees number 0 for the third, while the second keeps 1 and its
    // earlier place in the list. It moved to pixel (256, 96), which is the top edge: 256 / 0.8 =
    // 320 and y = 720.
    EXPECT_EQ(touches[0].finger, 1);
    EXPECT_EQ(touches[0].position, Vec2(320, 720));
    EXPECT_EQ(touches[1].finger, 0);
}

TEST(EventPump, OnlyEscapeReachesTheGameWithoutDevKeys) {
    for (bool devKeys : {false, true}) {
        Rig rig(1280, 720, devKeys);
        rig.type(SDLK_ESCAPE);
        EXPECT_TRUE(rig.input.keyPressed(Key::Back));
        rig.type(SDLK_9);
        // Dev keys decide about the digit, while Escape arrives as Back either way.
        EXPECT_EQ(rig.input.keyPressed(Key::Digit9), devKeys);
    }
}

}  // namespace
}  // namespace host
