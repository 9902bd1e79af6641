/*
 * Checks positions, rotations and parents of scene objects, mostly under a parent with an odd turn
 * and scale. Values that were just written must read back exactly, while values worked out through
 * a parent may differ by rounding. The rotation tests need no world and work on the conversion
 * functions alone.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using namespace engine;

constexpr const char* kAwkwardParent = R"(
- name: parent
  at: [0.3, 1.7, -2.1]
  turn: [17, 123, 41]
  scale: 37.3
  children: [{name: part}]
- {name: other, at: [1, 2, 3], turn: [0, 90, 0], scale: 2}
)";

TEST(Transform, WhatIsWrittenReadsBackExactly) {
    tests::TestWorld test(kAwkwardParent);
    SceneObject& part = test.object("part");

    part.setPosition({-1.78f, 2.1417f, 0.001f});
    part.setLocalEuler({100, 200.5f, -10});
    EXPECT_EQ(part.position(), Vec3(-1.78f, 2.1417f, 0.001f));
    // Angles read back between 0 and 360, so -10 becomes 350.
    EXPECT_EQ(part.localEuler(), Vec3(100, 200.5f, 350));

    part.setEuler({0, 87, 33});
    EXPECT_EQ(part.euler(), Vec3(0, 87, 33));

    // This quaternion has a length of about 1.22. It reads back as written, but must not enlarge
    // the object.
    part.setLocalRotation({1, 0, 0, -0.7f});
    EXPECT_EQ(part.localRotation(), Quat(1, 0, 0, -0.7f));
    EXPECT_NEAR(part.scale().x, 37.3f, 1e-3f) << "a long rotation must not stretch the matrix";

    // The parent moves by 1 along x, so the part goes from -1.78 to -0.78; the position written
    // earlier must not be returned unchanged.
    test.object("parent").setLocalPosition({1.3f, 1.7f, -2.1f});
    EXPECT_NEAR(part.position().x, -0.78f, 1e-4f);
}

TEST(Transform, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(samePose(fromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(samePose(fromEuler({90, 0, 0}) * kForward, -kUp));
    // This holds only for the order z, x, y: right turns to up, up to forward, and forward back to
    // right.
    EXPECT_TRUE(samePose(fromEuler({90, 90, 90}) * kRight, kRight));
    for (const Vec3& angles : {Vec3(10, 250, 330), Vec3(270, 40, 0), Vec3(300, 0, 180)}) {
        // Turned points are compared instead of angles, because different angles can mean the same
        // rotation, above all at 270 degrees about x.
        EXPECT_TRUE(samePose(fromEuler(toEuler(fromEuler(angles))) * Vec3(1, 2, 3),
                             fromEuler(angles) * Vec3(1, 2, 3)));
    }
}

TEST(Transform, ANewParentKeepsThePoseInTheWorld) {
    tests::TestWorld test(kAwkwardParent);
    SceneObject& part = test.object("part");
    const Vec3 corner = part.toWorld({0.01f, 0.02f, 0.03f});
    part.setParent(&test.object("other"));
    EXPECT_LT(glm::distance(part.toWorld({0.01f, 0.02f, 0.03f}), corner), 1e-4f);
    // The part is now a child of the other object, so this would close a circle.
    EXPECT_THROW(test.object("other").setParent(&part), Fault);
}

}  // namespace
