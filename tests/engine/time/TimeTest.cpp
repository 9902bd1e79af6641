/*
 * Runs timed work in a test world and compares the step at which it happened with the step
 * expected. Sixty steps make a second, so a delay of 0.3 seconds shows up as a mark of 18. Actor
 * writes down the step count when a delayed call, a routine or a finished tween reaches it, and
 * the fixture gives it a second object for the tweens to move. The clip test builds a scene of its
 * own instead.
 */
#include <gmock/gmock.h>

#include "engine/time/Animation.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Actor : Component {
    std::vector<Steps> marks;

    void mark() { marks.push_back(world().steps()); }

    Routine ticks() {
        for (int i = 0; i < 3; ++i) {
            mark();
            co_await seconds(1);
        }
    }
};

class Time : public testing::Test {
protected:
    tests::TestWorld test{R"(
- name: actor
- name: thing
- {at: [0, 1, 0], WayPath: {name: Way, points: [[0, 0, 0], [1, 1, 0], [2, 0, 0]]}}
)"};
    Actor& actor = test.object("actor").add<Actor>();
    SceneObject& thing = test.object("thing");
};

TEST_F(Time, DelayedCallsGoOnWhileInactiveAndDieWithTheirOwner) {
    actor.callAfter(0.3f, &Actor::mark);
    // Had the cancelling failed, a mark of 6 would stand before the 18.
    actor.cancelCall(actor.callAfter(0.1f, &Actor::mark));
    actor.object().setActive(false);
    test.wait(0.5f);
    EXPECT_THAT(actor.marks, ElementsAre(18));

    actor.callAfter(0.1f, [] { FAIL() << "called after its owner died"; });
    actor.object().destroy();
    test.wait(0.5f);
}

TEST_F(Time, ARoutineBeginsAtOnceStopsWithItsObjectAndCanGoOn) {
    const Routine routine = actor.ticks();
    actor.run(routine);
    test.step(70);
    // Switching off stops the routine at step 70, and switching on does not resume it, so the next
    // 130 steps leave no mark.
    actor.object().setActive(false);
    actor.object().setActive(true);
    test.step(130);
    EXPECT_THAT(actor.marks, ElementsAre(0, 60));

    // The routine goes on from where it stood, at step 200, without sitting out the rest of its
    // broken second. It ends at 260, so running it once more at 300 adds nothing.
    actor.run(routine);
    test.step(100);
    actor.run(routine);
    EXPECT_THAT(actor.marks, ElementsAre(0, 60, 200));
}

TEST_F(Time, ATweenStartsFromWhereItsDelayEndsAndLandsExactly) {
    actor.tween(thing).moveTo({.y = 2.1417f}).delay(0.5f).ease("linear").then(&Actor::mark);
    // An equal tween beside the first does not complete a second time: one mark comes, not two.
    actor.tween(thing).moveTo({.y = 2.1417f}).delay(0.5f).ease("linear").then(&Actor::mark);
    thing.setPosition({0, 1, 0});
    test.wait(1);
    // The delay ends at step 30 with y at 1, set after the tween was asked for. At step 60 half
    // the way is done: (1 + 2.1417) / 2 = 1.57085.
    EXPECT_NEAR(thing.position().y, 1.57085f, 1e-4f);

    thing.setPosition({7, 0, 0});
    // The tween waits while its target is inactive: the 30 steps left at step 60 run from 120 to
    // 150. X stays 7, since the tween was given y alone.
    thing.setActive(false);
    test.wait(1);
    thing.setActive(true);
    test.wait(1);
    EXPECT_EQ(thing.position(), Vec3(7, 2.1417f, 0));
    EXPECT_THAT(actor.marks, ElementsAre(150));
}

TEST_F(Time, ALaterTweenTakesItsCoordinatesOverAndEveryCompletionRuns) {
    const auto slideIn = [&] { actor.tween(thing).moveTo({.x = 1, .y = 1}).then(&Actor::mark); };
    slideIn();
    test.step(10);
    // Takes y from the first tween and ends at 10 + 30 = 40. The first still completes at 60, and
    // the one begun at 50 completes at 110.
    actor.tween(thing).moveTo({.y = -5}).time(0.5f).then(&Actor::mark);
    test.step(40);
    EXPECT_EQ(thing.position().y, -5);

    slideIn();  // Not a twin of the first, which no longer moves Y.
    test.step(100);
    EXPECT_EQ(thing.position(), Vec3(1, 1, 0));
    EXPECT_THAT(actor.marks, ElementsAre(40, 60, 110));
}

TEST_F(Time, TurnsAddUpAndMayExceedAWholeTurn) {
    actor.tween(thing).rotateBy({.z = 1.5f}).time(2).ease("linear");
    actor.tween(thing).rotateBy({.z = -0.25f}).time(0.5f).ease("no such ease");
    // After one second the turns are 270 - 90 = 180 degrees, and after two 540 - 90 = 450, which
    // reads as 90. An unknown ease name does not stop its tween from landing.
    test.wait(1);
    EXPECT_NEAR(thing.localEuler().z, 180, 1e-2f);
    test.wait(1);
    EXPECT_NEAR(thing.localEuler().z, 90, 1e-2f);

    // From 90 to 330 is 240 degrees up or 120 down, so halfway along the shorter way is 90 - 60 =
    // 30.
    actor.tween(thing).rotateTo({.z = 330}).ease("linear");
    test.wait(0.5f);
    EXPECT_NEAR(thing.localEuler().z, 30, 1) << "the shorter way round";
    test.wait(0.5f);
    EXPECT_EQ(thing.localEuler().z, 330);
}

TEST_F(Time, ALoopAlongAPathPassesItsPointsAgainAndAgain) {
    actor.tween(thing).moveAlong("Way").ease("linear").loop();
    // Halfway through the third round is the middle point, (1, 1, 0), raised by the path object's
    // own y of 1.
    test.wait(2.5f);
    EXPECT_TRUE(samePose(thing.position(), Vec3(1, 2, 0)));
}

TEST(Clips, ATriggerPlaysKeysAndEventsAndLeavesTheLastPose) {
    tests::TestWorld test(R"(
- name: lid
  Animation:
    clips:
      open:
        tracks: [{target: bolt, at: [[0, [0, 0, 0]], [1, [2, 0, 0]]]}]
        events: [{time: 0.5, hide: seal}]
  Animator: {triggers: {Active: open}}
  children: [{name: bolt}, {name: seal}]
)");
    test.get<Animator>("lid").trigger("Active");
    // One step more than half a second: the clip's time stands at 0.5 after 31 steps, with the
    // bolt halfway to 2.
    test.step(31);
    EXPECT_NEAR(test.object("bolt").position().x, 1, 1e-4f);
    EXPECT_FALSE(test.object("seal").isActive());
    test.step(40);
    EXPECT_EQ(test.object("bolt").position().x, 2);
    EXPECT_FALSE(test.get<Animation>("lid").isPlaying());
}

}  // namespace
