/*
 * Lets bodies fall, rest, freeze and be pushed in small worlds, and checks where they end up and
 * which impacts they report. Each test builds its world from text, runs simulated time with wait()
 * or step(), and then reads positions, velocities or a Witness. Many comparisons are exact on
 * purpose: a body at rest must have no velocity left and must not creep, and equal worlds must
 * give equal results.
 */
#include "engine/physics/Body.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "support/TestWorld.h"
#include "support/Witness.h"

namespace engine {
namespace {

using testing::StartsWith;
using tests::TestWorld;
using tests::Witness;

// The top face lies at y = 0, as the centre is 0.001 down and the floor 0.002 thick.
constexpr const char* kFloor = "- {name: floor, at: [0, -0.001, 0], BoxCollider: {size: [8, 0.002, 8]}}\n";
constexpr const char* kMeshFloor =
    "- {name: floor, at: [0, -0.001, 0], Mesh: {box: [8, 0.002, 8]}, MeshCollider: {}}\n";

// The parts are only millimetres in size and land at nearly 5 m/s, which is some 8 cm in a
// sixtieth of a second, far more than the floor is thick. A check of positions alone could miss
// the floor altogether.
TEST(Bodies, SmallPartsFallOnAThinFloorReportItAndRest) {
    for (const char* ground : {kFloor, kMeshFloor}) {
        for (const char* shape :
             {"BoxCollider: {size: [0.005, 0.005, 0.01]}", "SphereCollider: {radius: 0.0025}",
              "Mesh: {cylinder: [0.0025, 0.01]}, MeshCollider: {}",
              "children: [{BoxCollider: {size: [0.005, 0.01, 0.005]}},"
              " {at: [0, 0.005, 0], BoxCollider: {size: [0.01, 0.005, 0.01]}}]"}) {
            SCOPED_TRACE(std::string(ground) + shape);
            TestWorld test(std::string(ground) + "- {name: screw, at: [2, 1.2, 3], turn: [20, 30, 40], " +
                           shape + "}");
            Witness& screw = test.object("screw").add<Witness>();
            const Body& body = test.object("screw").add<Body>();

            // A fall of 1.2 m takes about 0.49 s, so nothing may be reported at 0.45 s and the
            // impact must be there at 0.55 s.
            test.wait(0.45f);
            EXPECT_EQ(screw.take(), "");
            test.wait(0.1f);
            EXPECT_THAT(screw.take(), StartsWith("hit:floor"));
            test.wait(3);
            EXPECT_EQ(body.velocity(), Vec3(0));
            const Vec3 rest = test.object("screw").position();
            EXPECT_NEAR(rest.y, 0.004f, 0.004f);
            EXPECT_LT(glm::distance(rest, Vec3(2, 0, 3)), 0.5f);
            // One bounce, "hit:floor off:floor " with its space, takes 20 characters, so this
            // leaves room for about six.
            EXPECT_LT(screw.take().size(), 120u) << "it rattles";
            test.wait(1);
            EXPECT_EQ(screw.take(), "");
            EXPECT_EQ(test.object("screw").position(), rest);
        }
    }
}

TEST(Bodies, AFreezeHoldsAFallAndRepeatsNoImpact) {
    TestWorld test(std::string(kFloor) +
                   "- {name: crate, at: [0, 1, 0], BoxCollider: {size: 0.2}, Body: {bounce: 0}}");
    Witness& floor = test.object("floor").add<Witness>();
    Body& body = test.get<Body>("crate");
    // Switches both colliders off for a second and on again, and expects the crate exactly where
    // it was. With holdBody the body is made kinematic meanwhile; without it, gravity stays on and
    // the crate must hang still merely because it has no collider.
    const auto freezeAWhile = [&](bool holdBody) {
        const Vec3 before = test.object("crate").position();
        for (const bool on : {false, true}) {
            for (const char* name : {"floor", "crate"}) setBoxCollider(test.object(name), on);
            if (holdBody) body.gravity = on, body.kinematic = !on;
            if (!on) test.wait(1);
        }
        EXPECT_EQ(test.object("crate").position(), before);
    };

    test.wait(0.2f);
    const float speed = body.velocity().y;
    freezeAWhile(true);
    freezeAWhile(false);
    test.step();
    // Speed along y is negative in a fall. A lower value than before the two freezes shows that
    // the body kept its speed and went on accelerating, instead of starting again from zero.
    EXPECT_LT(body.velocity().y, speed);

    test.wait(1);
    EXPECT_EQ(floor.take(), "hit:crate");
    // The crate now lies on the floor. Taking the contact away and bringing it back must not count
    // as a second impact.
    freezeAWhile(true);
    test.wait(1);
    EXPECT_EQ(floor.take(), "");
    EXPECT_EQ(body.velocity(), Vec3(0));
}

TEST(Bodies, OneAtRestFallsWhenItsSupportGoes) {
    // The upper box touches only the lower one, so losing the shelf has to wake it through its
    // neighbour.
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& shelf) { shelf.setActive(false); },
        [](SceneObject& shelf) { shelf.destroy(); },
        [](SceneObject& shelf) {
            shelf.setPosition({3, 1, 0});
        },
    };
    for (const auto& takeAway : ways) {
        TestWorld test(std::string(kFloor) + R"(
- {name: shelf, at: [0, 1, 0], BoxCollider: {size: [1, 0.02, 1]}}
- {name: lower, at: [0, 1.06, 0], BoxCollider: {size: 0.1}, Body: {bounce: 0}}
- {name: upper, at: [0, 1.3, 0], BoxCollider: {size: 0.08}, Body: {bounce: 0}}
)");
        test.wait(2);
        EXPECT_TRUE(test.get<Body>("upper").resting() && test.get<Body>("lower").resting());
        // The shelf's top is at 1.01, the lower box reaches 1.11, and half of the upper one adds
        // 0.04, which makes 1.15.
        EXPECT_NEAR(test.object("upper").position().y, 1.15f, 0.002f);
        takeAway(test.object("shelf"));
        test.wait(2);
        // Still stacked on the floor, the upper box would have its centre at 0.1 + 0.04 = 0.14.
        EXPECT_LT(test.object("upper").position().y, 0.15f);
    }
}

// Force, velocity and locks are meant in world axes, whatever the parent's turn and scale. The
// parent's scale makes the collider 0.1 wide.
TEST(Bodies, ObeyForceVelocityAndLocksUnderAnAwkwardParent) {
    TestWorld test(R"(
- scale: 50
  turn: [90, 0, 0]
  children:
    - name: puck
      BoxCollider: {size: 0.002}
      Body: {mass: 2, lockMove: y, lockTurn: xyz}
      ConstantForce: {force: [4, 0, 0], enabled: false}
)");
    SceneObject& puck = test.object("puck");
    test.wait(1);
    puck.get<ConstantForce>().setEnabled(true);
    puck.get<Body>().setVelocity({0, 5, 3});
    test.wait(1);
    // A force of 4 on a mass of 2 accelerates by 2, which gives 1 m along x in one second. The
    // velocity gives 3 m along z, and the lock on y cancels both the 5 m/s and gravity.
    EXPECT_LT(glm::distance(puck.position(), Vec3(1, 0, 3)), 0.01f);

    puck.get<Body>().destroy();
    test.step();
    const Vec3 left = puck.position();
    test.wait(1);
    EXPECT_EQ(puck.position(), left);
}

TEST(Bodies, AHeapOfShardsComesToRestAlikeInEveryRun) {
    // Builds the same world from scratch each time. The results are compared to the last bit, so
    // the random turns have to come out alike as well as the physics.
    const auto settle = [] {
        TestWorld test(std::string(kFloor) + R"(
- repeat: {count: 12, step: [0.01, 0.12, 0]}
  name: shard$i
  at: [0, 0.5, 0]
  turn: [0..90, 0..90, 0]
  Mesh: {cylinder: [0.04, 0.05]}
  MeshCollider: {}
  Body: {}
)");
        test.wait(8);
        std::vector<Vec3> places;
        test.world.forEachLive<Body>([&](const Body& body) {
            EXPECT_EQ(body.velocity(), Vec3(0));
            // Even a shard standing on its end has its centre 0.025 up, so a lower one would have
            // sunk into the floor.
            EXPECT_GT(body.object().position().y, 0.02f);
            places.push_back(body.object().position());
        });
        return places;
    };
    EXPECT_EQ(settle(), settle());
}

}  // namespace
}  // namespace engine
