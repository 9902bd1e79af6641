/*
 * Drives the camera components with simulated fingers, keys and time, and checks where the view
 * ends up. The fixture builds one orbit camera with a few things to focus on; its tests move the
 * target by drags, focus calls or settings, and mostly let expectView wait for the eases before it
 * compares. Cut scenes, double taps and two simpler cameras are tested in worlds of their own.
 */
#include <gmock/gmock.h>

#include "camera/VeskOrbitCam.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/visual/Camera.h"
#include "shell/ShellWorld.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

class OrbitCamera : public testing::Test {
protected:
    // Runs one frame first, so that the tests meet a camera that has already been updated.
    OrbitCamera() { test.step(); }

    // The steps in between let the camera see the finger down, and then moved, before it lifts.
    // The lift itself is noticed in the next step, which the caller takes.
    void drag(Vec2 by) {
        Input& input = test.world.input();
        input.fingerDown(0, {640, 360});
        test.step();
        input.fingerMoved(0, Vec2(640, 360) + by);
        test.step();
        input.fingerUp(0);
    }

    /// Lets the camera come to rest, and checks that it faces `pivot` from there.
    void expectView(Vec3 pivot, float zoom, float yaw, float pitch) {
        // Going forward by the zoom from the eye must land on the pivot: with pivot (0, 1, 0),
        // zoom 10 and no turn, the eye is at (0, 1, -10).
        test.wait(6);
        const SceneObject& eye = orbit.object();
        EXPECT_LT(glm::distance(eye.position() + eye.forward() * zoom, pivot), 0.01f);
        EXPECT_NEAR(angleBetween(eye.euler().y, yaw), 0, 0.1f);
        EXPECT_NEAR(angleBetween(eye.euler().x, pitch), 0, 0.1f);
    }

    // The blocker's collider and the wall start switched off, so that they affect only the tests
    // that turn them on.
    tests::TestWorld test{R"(
- use: prefabs/orbit_camera
  with: {pivot: [0, 1, 0], zoom: 10, yaw: 45, up: 30, down: 30}
  parts: {Main Camera: {VeskOrbitCam: {unFocusBut: back}}}
- {name: back, active: false}
- {name: BLOCKER, layer: 2, BoxCollider: {size: 1, enabled: false}}
- {name: desk, at: [2, 1, 2], BoxCollider: {size: 0.1}}
- {name: drawer, at: [2, 0.5, 2], BoxCollider: {size: 0.1}}
- {name: focus_safe_keypad, at: [-2, 1, 2], BoxCollider: {size: 0.1}}
- {name: wall, active: false, layer: 8, at: [0, 1, -4.5], BoxCollider: {size: [20, 20, 1]}}
)"};
    camera::VeskOrbitCam& orbit = camera::orbitCamera(test.world);
};

TEST_F(OrbitCamera, DragsTurnTheViewWithinItsLimitsUnlessAnItemIsDragged) {
    expectView({0, 1, 0}, 10, 0, 15);
    // The drag is stopped by the limits: yaw at 45, and pitch at 15 + 30 = 45.
    drag({600, -300});
    expectView({0, 1, 0}, 10, 45, 45);
    orbit.ItemDrag = true;
    drag({-600, 300});
    expectView({0, 1, 0}, 10, 45, 45);
}

TEST_F(OrbitCamera, StepsBackThroughOneLevelOfNesting) {
    orbit.focusOnSide(test.object("desk"), 2, 80, 20);
    expectView({2, 1, 2}, 3, 80, 20);  // The overview's least zoom still holds.
    // With the least zoom lowered, the drawer's zoom of 1 is taken as given.
    orbit.SetMinZoom(0.2f);
    orbit.focusOnSide(test.object("drawer"), 1, 30, 60);
    expectView({2, 0.5f, 2}, 1, 30, 60);

    // The first step back leads to the desk, not to the overview. The collider of the focused
    // object is off and that of the one just left is on again, so the drawer can be picked once
    // more.
    orbit.unFocusCamera();
    EXPECT_EQ(orbit.CurrentFocus, "desk");
    EXPECT_TRUE(test.get<BoxCollider>("drawer").enabled());
    EXPECT_FALSE(test.get<BoxCollider>("desk").enabled());

    test.world.input().keyDown(Key::Back);
    // The yaw of 30 lies within the overview's 45 and is kept, while the pitch goes back to 15.
    expectView({0, 1, 0}, 10, 30, 15);
    EXPECT_FALSE(test.object("back").isActive());
}

// The eases cover a share of the way each step, and toward a yaw of 0 the rest would shrink for many seconds
// more, each step a new picture to draw.
TEST_F(OrbitCamera, ComesToRestOnceTheRestOfTheWayIsTooSmallToSee) {
    orbit.focusOnSide(test.object("desk"), 2, 80, 20);
    test.wait(3);
    test.world.input().keyDown(Key::Back);
    test.wait(3);
    const SceneObject& eye = orbit.object();
    const Vec3 position = eye.position();
    const Quat rotation = eye.rotation();
    test.wait(1);
    // Exact equality is meant: an ease still creeping along would change the last digits within
    // this second.
    EXPECT_EQ(eye.position(), position);
    EXPECT_EQ(eye.rotation(), rotation);
    expectView({0, 1, 0}, 10, 0, 15);
}

TEST_F(OrbitCamera, OnlyAReturnToTheSafeKeypadNarrowsTheView) {
    float& fieldOfView = test.world.mainCamera().fieldOfView;
    for (const char* parent : {"focus_safe_keypad", "desk"}) {
        // Each value is planted so that the expected one must come from the call that follows: 60
        // is neither 20 nor 40, and 20 is not 40.
        fieldOfView = 20;
        orbit.focusOnSide(test.object(parent), 1, 0, 0);
        orbit.focusOnSide(test.object("drawer"), 1, 0, 0);
        fieldOfView = 60;
        orbit.unFocusCamera();
        // The string_view makes this compare the text; two plain character pointers would compare
        // addresses.
        EXPECT_EQ(fieldOfView, parent == std::string_view("desk") ? 40 : 20) << parent;
        fieldOfView = 20;
        orbit.unFocusCamera();
        EXPECT_EQ(fieldOfView, 40);
    }
}

TEST_F(OrbitCamera, TheBackKeyWaitsForAnOverlayAndAParentThatIsGoneMeansTheOverview) {
    orbit.focusOnSide(test.object("desk"), 4, 0, 20);
    orbit.focusOnSide(test.object("drawer"), 4, 0, 20);
    // While this collider is enabled the back key must change nothing, so the focus stays on the
    // drawer.
    test.get<BoxCollider>("BLOCKER").setEnabled(true);
    test.world.input().keyDown(Key::Back);
    test.step();
    EXPECT_EQ(orbit.CurrentFocus, "drawer");

    // An inactive parent cannot be returned to, so both focus names are cleared.
    test.object("desk").setActive(false);
    orbit.unFocusCamera();
    EXPECT_EQ(orbit.CurrentFocus, "");
    EXPECT_EQ(orbit.PrevFocus, "");
}

TEST_F(OrbitCamera, AnObstaclePullsItInUntilItIsGone) {
    // Without the up and down rotation the pitch is 0, and the camera backs straight toward the
    // wall.
    orbit.itsRotation.itsUpDown = {.itsEnable = false};
    // The mask has bit 8 set, which is the wall's layer.
    orbit.itsEnvironment = {.itsTestCollisions = true, .itsCollisionLayer = 1 << 8};
    test.object("wall").setActive(true);
    // The wall is 1 thick around z = -4.5, so its near face is 4 from the pivot; the camera stops
    // 1 short of it, at 3.
    expectView({0, 1, 0}, 3, 0, 0);
    test.object("wall").setActive(false);
    expectView({0, 1, 0}, 10, 0, 0);
}

TEST_F(OrbitCamera, ASnapshotIsItsOwnCopyAndLoadingItEasesBack) {
    // Everything changed below must leave the snapshot alone, or loading it would bring back the
    // changed values.
    const camera::VeskOrbitCamData snapshot = orbit.SaveSettings();
    orbit.DisableRotationUpDown(false);
    orbit.SetStartRotationUpDown(40);
    orbit.SetTargetZoom(5);
    // The target has been set but no step has run, so the zoom is still far from 5.
    EXPECT_FALSE(orbit.GetDestinationReached(0.1f, 5));
    expectView({0, 1, 0}, 5, 0, 40);
    EXPECT_TRUE(orbit.GetDestinationReached(0.1f, 5));

    orbit.LoadSettings(snapshot);
    test.step();
    // One step after loading, the zoom has barely left 5; a jump would already show 10.
    EXPECT_LT(orbit.GetCurrentZoom(), 6);
    expectView({0, 1, 0}, 10, 0, 15);
}

TEST_F(OrbitCamera, TheSettingsCheckListsEachBrokenRuleInOrder) {
    // Default settings have no root, which breaks the rule for the root itself and those for both
    // links to it.
    EXPECT_THAT(camera::OrbitSettings().Validate(),
                testing::ElementsAre("itsRoot should not be empty",
                                     "itsLinkedTargetPosition is enabled but no root target is assigned",
                                     "itsLinkedTargetRotation is enabled but no root target is assigned"));
    // The start of 50 is under the least zoom of 60, and 60 over 55 breaks the rule from both
    // ends. 50 is still under 55, so nothing is said of the start and the maximum.
    orbit.itsZoom = {.itsStartZoom = 50, .itsMinZoom = 60, .itsMaxZoom = 55};
    EXPECT_THAT(orbit.Validate(), testing::ElementsAre("itsStartZoom should not be smaller than itsMinZoom",
                                                       "itsMinZoom should not be bigger than itsMaxZoom",
                                                       "itsMaxZoom should not be smaller than itsMinZoom"));
}

TEST(CutScene, KeepsTheLimitsAndEndsByItselfUnlessTheGameIsOver) {
    struct Case {
        int room;
        bool gameOver;
        std::string state;
        std::string focus;
    };
    // Room 1 keeps its focus after the cut and room 2 drops it; with the game over, the cut scene
    // stays on and the controls stay hidden.
    const Case cases[] = {{1, false, "MAIN", "spot"}, {2, false, "MAIN", ""}, {1, true, "CUT_SCENE", "spot"}};
    tests::ShellWorld test;
    for (const auto& [room, gameOver, state, focus] : cases) {
        test.play(room);
        camera::VeskOrbitCam& orbit = camera::orbitCamera(test.world);
        orbit.gameOver = gameOver;
        orbit.focusOnCut(test.object("spot"), 3, 80, 10, 2);
        test.step();
        // The requested yaw of 80 does not survive the limits, unlike in the side view at the end.
        EXPECT_EQ(orbit.GetTargetRotationLeftRight(), orbit.GetMinRotationLeftRight());
        EXPECT_EQ(test.gui().State, "CUT_SCENE");
        EXPECT_FALSE(test.hudShown());

        // The cut is given 2 seconds, and with the step already taken this wait goes past its end.
        test.wait(2);
        EXPECT_EQ(test.gui().State, state) << room << gameOver;
        EXPECT_EQ(test.hudShown(), !gameOver);
        EXPECT_EQ(orbit.CurrentFocus, focus);
    }
    // A side view lifts the limits.
    camera::VeskOrbitCam& orbit = camera::orbitCamera(test.world);
    orbit.focusOnSide(test.object("spot"), 3, 80, 10);
    test.step();
    EXPECT_EQ(orbit.GetTargetRotationLeftRight(), 80);
}

// At 60 steps a second, 17 steps are 0.283 seconds and 18 are 0.3, which is no longer less. A
// double tap uses up both its releases, so three quick ones give one and four give two.
TEST(DoubleClickFocus, TwoReleasesLessThanThreeTenthsApartMakeADoubleTap) {
    // Steps between one release and the next, and the double taps they give.
    const std::pair<std::vector<int>, int> cases[] = {
        {{17}, 1}, {{18}, 0}, {{3, 3}, 1}, {{3, 3, 3}, 2}, {{}, 1},
    };
    for (const auto& [gaps, doubleTaps] : cases) {
        tests::TestWorld test(R"(
- {name: Main Camera, tag: MainCamera, Camera: {}}
- {name: room}
- {name: focus_lamp, at: [0, 0, 5], BoxCollider: {size: 1}, DoubleClickFocus: {Box: room}}
)");
        const auto release = [&] {
            test.world.input().fingerDown(0, {640, 360});
            test.step();
            test.world.input().fingerUp(0);
            test.step();
        };
        // The clock starts at nought, so a first release this early already counts as a second.
        test.wait(0.5f * !gaps.empty());
        release();
        for (int gap : gaps) {
            // A release takes two steps itself, so a gap of 3 leaves one step to wait here.
            test.step(gap - 2);
            release();
        }
        EXPECT_EQ(std::ranges::count(test.debugLines, "Double Clicked!"), doubleTaps) << gaps.size();
    }
}

TEST(GyroCamera, TakesItsHeadingAfterASecondAndTiltsWithinItsLimits) {
    tests::TestWorld test("[{name: eye, turn: [0, -50, 0], GyroCamera: {}}]");
    // The attitude of a device that looks 120 degrees round and 25 down.
    test.world.input().attitude =
        glm::conjugate(fromEuler({90, 180, 0})) * fromEuler({25, 120, 0}) * fromEuler({0, 0, -180});
    test.wait(0.9f);
    EXPECT_NEAR(test.object("GyroRaw").euler().y, 120, 0.1f);
    test.wait(0.2f);
    // 310 is -50 taken round the circle: the device's heading of 120 has been replaced by the one
    // the eye started with, while its tilt of 25 is kept.
    EXPECT_NEAR(test.object("GyroRaw").euler().y, 310, 0.1f);
    EXPECT_LT(angleBetween(test.object("eye").rotation(), fromEuler({25, -50, 0})), 1);
}

TEST(CameraMove, TurnsSteadilyAndNods) {
    tests::TestWorld test("[{name: eye, CameraMove: {}}]");
    test.wait(4.25f);
    // A yaw of 127.5 after 4.25 seconds is 30 degrees a second.
    EXPECT_LT(angleBetween(test.object("eye").rotation(), fromEuler({80, 127.5f, 0})), 0.5f);
}

}  // namespace
