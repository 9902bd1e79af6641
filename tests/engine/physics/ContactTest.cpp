/*
 * Moves colliders about by hand and checks which contacts their witnesses report: in and out for
 * triggers, hit and off for solid ones. Most tests use Bench, which sets a pin beside a mark,
 * moves it and returns what the pin heard. Reports come from steps, so a changed pose or switch
 * tells nothing until the world has stepped.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"
#include "support/Witness.h"

namespace engine {
namespace {

using tests::Witness;

/// A 5 mm pin, and a mark at the origin.
struct Bench {
    // The step runs after the witnesses below have been added, so the world has taken in the
    // starting poses before the first put().
    explicit Bench(const std::string& mark, const std::string& pin = "")
        : test("- name: all\n  children:\n  - {name: mark, " + mark +
               "}\n  - {name: pin, at: [-0.5, 0, 0], BoxCollider: {size: 0.005}, " + pin + "}") {
        test.step();
    }

    /// What the pin is told when it has been put there.
    std::string put(float x) {
        test.object("pin").setPosition({x, 0, 0});
        // Reading clears the witness, so each call of put() returns only the news of its own move.
        test.step(3);
        return pin.take();
    }

    tests::TestWorld test;
    Witness& pin = test.object("pin").add<Witness>();
    Witness& mark = test.object("mark").add<Witness>();
};

constexpr const char* kTrigger = "BoxCollider: {size: 0.005, trigger: true}";

TEST(Contacts, BothSidesHearOnceOfAMovedCollider) {
    for (const char* body : {"", "Body: {kinematic: true}", "Body: {gravity: false}"}) {
        for (const char* mark :
             {kTrigger, "SphereCollider: {radius: 0.0025}", "Mesh: {box: 0.005}, MeshCollider: {}"}) {
            SCOPED_TRACE(std::string(body) + " on " + mark);
            Bench bench(mark, body);
            // This compares pointers, not text, which is enough because the list above holds
            // kTrigger itself.
            const bool trigger = mark == kTrigger;
            // Both are 5 mm wide, so they touch when their centres are 5 mm apart. At -0.0055 a
            // gap of 0.5 mm is left, and at -0.0045 they overlap by as much.
            EXPECT_EQ(bench.put(-0.0055f), "");
            EXPECT_EQ(bench.put(-0.0045f), trigger ? "in:mark" : "hit:mark");
            EXPECT_EQ(bench.put(0.002f), "");
            // Even a solid mark must not push the pin away from where it was put.
            EXPECT_EQ(bench.test.object("pin").position(), Vec3(0.002f, 0, 0));
            EXPECT_EQ(bench.put(0.007f), trigger ? "out:mark" : "off:mark");
            EXPECT_EQ(bench.mark.take(), trigger ? "in:pin out:pin" : "hit:pin off:pin");
        }
    }
}

TEST(Contacts, SwitchingOffSuspendsThem) {
    Bench bench(kTrigger);
    // Switches both colliders together and returns what the pin heard of it.
    const auto switchBoth = [&](bool on) {
        for (const char* name : {"pin", "mark"}) setBoxCollider(bench.test.object(name), on);
        bench.test.step(3);
        return bench.pin.take();
    };
    EXPECT_EQ(bench.put(0), "in:mark");
    // Switching off is not leaving, so there is no out, and no second in when both return to the
    // same place.
    EXPECT_EQ(switchBoth(false), "");
    EXPECT_EQ(switchBoth(true), "");

    switchBoth(false);
    EXPECT_EQ(bench.put(1), "");
    // The pin left while the colliders were off, so the out is made up for when they return. The
    // next lines do the same for an in.
    EXPECT_EQ(switchBoth(true), "out:mark");
    switchBoth(false);
    bench.put(0);
    EXPECT_EQ(switchBoth(true), "in:mark");

    // A destroyed partner gets no farewell: the pin hears nothing, neither now nor when it moves
    // away.
    bench.test.object("mark").destroy();
    bench.test.step();
    EXPECT_EQ(bench.put(1), "");
}

TEST(Contacts, ADragCannotSkipAThinTriggerButAJumpDoes) {
    Bench bench("BoxCollider: {size: [0.001, 1, 1], trigger: true}");
    EXPECT_EQ(bench.put(0.1f), "");
    // The first move crossed the 1 mm trigger unnoticed, as a jump. With a finger down the way
    // between the two places counts too, so the pin enters and leaves within one move.
    bench.test.world.input().fingerDown(0, {0, 0});
    bench.test.step();
    EXPECT_EQ(bench.put(-0.4f), "in:mark out:mark");
}

TEST(Contacts, TheTipOfALeverFollowsItsArc) {
    tests::TestWorld test(R"(
- {name: lever, children: [{name: tip, at: [0.2, 0, 0], BoxCollider: {size: 0.005}}]}
- {name: mark, at: [0.1414, 0.1414, 0], BoxCollider: {size: 0.005, trigger: true}}
)");
    Witness& tip = test.object("tip").add<Witness>();
    // The turn from 1 to 90 degrees happens in one step, and the mark lies at 45 degrees, 0.2 from
    // the pivot. The middle of the straight line between both ends is only about 0.143 from the
    // pivot, so a straight sweep would miss the mark.
    for (const float angle : {1.f, 90.f, 91.f}) {
        test.object("lever").setEuler({0, 0, angle});
        test.step();
    }
    EXPECT_EQ(tip.take(), "in:mark out:mark");
}

// Shelf, sensor and cover overlap from the start. The solid pair stays silent, while the book,
// whose body owns the cover, hears of the sensor. Tag and page belong to the same body, so they
// report nothing about each other.
TEST(Contacts, MereOverlapIsNoNewsExceptOfABodyInATrigger) {
    tests::TestWorld test(R"(
- name: all
  children:
    - {name: shelf, BoxCollider: {size: 1}}
    - {name: sensor, BoxCollider: {size: 0.5, trigger: true}}
    - name: book
      Body: {kinematic: true}
      children:
        - {name: cover, BoxCollider: {size: 0.2}}
        - {name: tag, at: [0, 2, 0], BoxCollider: {size: 0.2, trigger: true}}
        - {name: page, at: [0, 2, 0], BoxCollider: {size: 0.2}}
)");
    Witness& shelf = test.object("shelf").add<Witness>();
    Witness& book = test.object("book").add<Witness>();
    test.step();
    test.object("all").setEuler({10, 20, 30});
    test.object("page").setLocalPosition({0, 2.01f, 0});
    test.step();
    EXPECT_EQ(shelf.take(), "");
    EXPECT_EQ(book.take(), "in:sensor");
}

}  // namespace
}  // namespace engine
