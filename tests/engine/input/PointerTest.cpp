/*
 * Feeds simulated mouse, finger and key events to a world's input and checks what objects in the
 * scene are told about them. Events only queue up when sent, and each call of test.step() works
 * some of them off, so the tests send first, step next and read last. A Witness gathers the names
 * of the callbacks its object receives, and take() hands them over and starts afresh.
 */
#include <gtest/gtest.h>

#include "engine/input/MouseFingers.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"
#include "support/Witness.h"

namespace engine {
namespace {

using tests::Witness;
using Button = MouseFingers::Button;

// The box stands in front of the wall. The decoration is 2000 wide around (640, 360), so it spans
// x from -360 to 1640 and covers all three test points, yet takes no hits.
constexpr const char* kScene = R"(
- {tag: MainCamera, Camera: {}}
- {name: box, at: [0, 0, 3], BoxCollider: {size: 1}}
- {name: wall, at: [0, 0, 5], BoxCollider: {size: [20, 20, 0.1]}}
- Canvas: {}
  children:
    - {name: button, at: [100, 100, 0], Image: {size: 100, takesHits: true}}
    - {name: decoration, at: [640, 360, 0], Image: {size: 2000}}
)";
const Vec2 kOnBox{640, 360};
const Vec2 kOnWall{1100, 360};
const Vec2 kOnButton{100, 100};

struct Pointers : testing::Test {
    // No step runs in here, so the move, press and release are all still waiting when this
    // returns.
    void click(Vec2 pixel, Button with = Button::Left) {
        mouse.moveTo(pixel);
        mouse.press(with);
        mouse.release(with);
    }

    // The order of these members matters: the mouse and the witnesses are built from the world, so
    // it must come first.
    tests::TestWorld test{kScene};
    Input& input = test.world.input();
    MouseFingers mouse{input};
    Witness& box = test.object("box").add<Witness>();
    Witness& wall = test.object("wall").add<Witness>();
    Witness& button = test.object("button").add<Witness>();
};

// Each step takes one press or release, so two clicks need four steps. The move to the wall was
// sent last and must not show before the fourth step is over.
TEST_F(Pointers, TwoClicksInOneFrameAreSpreadOverSteps) {
    click(kOnBox);
    click(kOnBox);
    mouse.moveTo(kOnWall);
    for (const char* events : {"enter onPress press", "onRelease release click1 exit", "enter onPress press",
                               "onRelease release click2 exit"}) {
        test.step();
        EXPECT_EQ(box.take(), events);
        EXPECT_NE(input.pointerPressed(), input.pointerReleased());
        EXPECT_EQ(input.pointer(), kOnBox);
    }
    // The pause ends the series of clicks, so the next one counts as click1 and not as click3.
    test.wait(0.3f);
    EXPECT_EQ(input.pointer(), kOnWall);
    click(kOnBox);
    test.step(2);
    EXPECT_EQ(box.take(), "enter onPress press onRelease release click1 exit");
    EXPECT_EQ(wall.take(), "");
}

TEST_F(Pointers, DragAndReleaseGoToWhatWasPressedEvenWithItsColliderOff) {
    mouse.moveTo(kOnBox);
    mouse.press(Button::Left);
    // Five pixels give onDrag but not yet drag, and read as 0.5 on the axis, a tenth per pixel.
    mouse.moveTo(kOnBox + Vec2(5, 0));
    test.step(2);
    EXPECT_EQ(box.take(), "enter onPress press onDrag");
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.5f);

    // Without its collider the box is left at once, hence the exit, but the press still binds the
    // finger to it until the release. The long move now counts as a drag, so dragEnd comes in
    // place of a click.
    setBoxCollider(test.object("box"), false);
    mouse.moveTo(kOnWall);
    mouse.release(Button::Left);
    test.step(2);
    EXPECT_EQ(box.take(), "exit onDrag drag onRelease release dragEnd");
    EXPECT_EQ(wall.take(), "enter exit");
}

TEST_F(Pointers, OnlyAnElementThatTakesHitsShields) {
    click(kOnButton);
    test.step(2);
    EXPECT_TRUE(test.world.pointers().pressedOnUi());
    EXPECT_EQ(button.take(), "enter press release click1 exit");
    EXPECT_EQ(wall.take(), "");

    click(kOnWall);
    test.step();
    EXPECT_FALSE(test.world.pointers().pressedOnUi());
    EXPECT_EQ(wall.take(), "enter onPress press");
}

// A right click puts a second finger down and leaves it there; the next right click lifts it. The
// left button's finger comes first in touches() although it went down later.
TEST_F(Pointers, TheSecondFingerRestsWhileTheLeftButtonStaysPrimary) {
    click(kOnBox, Button::Right);
    test.step(3);
    EXPECT_EQ(box.take(), "enter press");
    EXPECT_FALSE(input.pointerHeld());

    mouse.moveTo(kOnWall);
    mouse.press(Button::Left);
    test.step();
    EXPECT_EQ(wall.take(), "enter onPress press");
    EXPECT_EQ(mouse.ring(), kOnBox);
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].position, kOnWall);
    EXPECT_EQ(input.touches()[1].position, kOnBox);

    // The finger lifts where it rested, not where the mouse is now, so the box gets the click and
    // the wall none.
    click(kOnWall, Button::Right);
    test.step(2);
    EXPECT_EQ(box.take(), "release click1 exit");
    EXPECT_FALSE(mouse.ring());
    EXPECT_TRUE(input.pointerHeld());
}

TEST_F(Pointers, ALaterFingerNeverTakesOverAsPrimary) {
    input.fingerDown(0, kOnBox);
    input.fingerDown(1, kOnWall);
    input.fingerUp(0);
    test.step(3);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointer(), kOnBox);
    EXPECT_EQ(wall.take(), "enter press");

    // The finger still presses the wall when the wall goes. Lifting it must work without a target
    // and leave no touch behind.
    test.object("wall").destroy();
    input.fingerUp(1);
    test.step(2);
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(Pointers, AShortKeyStrokeIsSeenForOneStep) {
    // Both events come before the step, yet the key must count as held in that step, or a quick
    // stroke would be lost.
    input.keyDown(Key::Back);
    input.keyUp(Key::Back);
    test.step();
    EXPECT_TRUE(input.keyPressed(Key::Back) && input.keyHeld(Key::Back));
    test.step();
    EXPECT_FALSE(input.keyPressed(Key::Back) || input.keyHeld(Key::Back));
}

}  // namespace
}  // namespace engine
