/*
 * Sends rays and line segments through small scenes and checks what they meet and how far away.
 * Most rays start at the origin and run along z, so an expected distance is simply the z of the
 * first face. No test runs a step between changing an object and casting, so the casts must see
 * the scene as it is at that instant.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

TEST(Casts, MeetEachShapeWhereItIs) {
    // Each row holds an object and the distance to it, or nothing for a miss. The padded box has
    // half of 0.4 plus 0.1 before its centre: 3 - 0.3 = 2.7. An empty BoxCollider takes its size
    // from the meshes below it. A sphere grows with its largest scale, so radius 0.5 at scale 2 is
    // met at 2. The box turned by 45 degrees is stretched afterwards: its corner at 0.7071 moves
    // to 1.4142, which leaves 1.5858. A ray that starts inside a box does not meet it.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"{at: [0, 0, 3], BoxCollider: {size: 1, center: [0, 0, 1]}}", 3.5f},
        {"{at: [0, 0, 3], BoxCollider: {size: 0.005}}", 2.9975f},
        {"{at: [0.003, 0, 3], BoxCollider: {size: 0.005}}", {}},
        {"{at: [0, 0, 3], Mesh: {box: [1, 1, 0.4]}, BoxCollider: {pad: 0.1}}", 2.7f},
        {"{at: [0, 0, 3], BoxCollider: {}, children: [{at: [0, 0, -1], scale: 2, Mesh: {box: 0.5}}]}", 1.5f},
        {"{at: [0, 0, 3], scale: [1, 2, 1], SphereCollider: {radius: 0.5}}", 2},
        {"{at: [0, 0, 3], scale: [-1, 1, 2], Mesh: {box: 1}, MeshCollider: {}}", 2},
        {"{at: [0, 0, 3], turn: [90, 0, 0], Mesh: {torus: [0.5, 0.1]}, MeshCollider: {}}", {}},
        {"{at: [0, 0, 3], turn: [0, 90, 0], scale: [100, 1, 1], children: [{BoxCollider: {size: 0.01}}]}",
         2.5f},
        {"{at: [0, 0, 3], scale: [1, 1, 2], children: [{turn: [0, 45, 0], BoxCollider: {size: 1}}]}",
         1.5858f},
        {"{BoxCollider: {size: 1}}", {}},
        {"{at: [0, 0, 3], layer: 2, BoxCollider: {size: 1}}", {}},
        {"{at: [0, 0, 3], BoxCollider: {size: 1, enabled: false}}", {}},
    };
    for (const auto& [object, distance] : cases) {
        tests::TestWorld test(std::string("- ") + object);
        const auto hit = test.world.physics().cast(kAlongZ);
        // A miss counts as -1 on both sides, so an unexpected hit fails just as a wrong distance
        // does.
        EXPECT_NEAR(hit ? hit->distance : -1, distance.value_or(-1), 1e-4f) << object;
    }
}

TEST(Casts, MeetAMeshPutAwayAndBroughtBack) {
    tests::TestWorld test("- {name: it, at: [0, 0, 3], Mesh: {box: 1}, MeshCollider: {}}");
    for (const bool active : {false, true}) test.object("it").setActive(active);
    const auto hit = test.world.physics().cast(kAlongZ);
    EXPECT_NEAR(hit ? hit->distance : -1, 2.5f, 1e-4f);
}

TEST(Casts, SeeTriggersAndThisInstantsPosesNearestFirst) {
    tests::TestWorld test(R"(
- {name: far, at: [0, 0, 6], layer: 5, BoxCollider: {size: 1}}
- {name: near, at: [9, 0, 3], BoxCollider: {size: 1, trigger: true}}
)");
    Physics& physics = test.world.physics();
    // It moves from beside the ray into it.
    test.object("near").setPosition({0, 0, 3});

    const auto hits = physics.castAll(kAlongZ);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "near");
    EXPECT_TRUE(samePose(hits[0].normal, Vec3(0, 0, -1)));
    // The mask picks layer 5 alone, so the nearer trigger is passed over.
    EXPECT_EQ(physics.castLine({0, 0, 0}, {0, 0, 6}, 1 << 5).value().object->name(), "far");
    // The line ends at 2.4, just short of the face at 2.5.
    EXPECT_FALSE(physics.castLine({0, 0, 0}, {0, 0, 2.4f}));
}

}  // namespace
}  // namespace engine
