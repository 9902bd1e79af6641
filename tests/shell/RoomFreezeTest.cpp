/*
 * Checks that freezing a room switches off its colliders and halts its bodies, and that restoring
 * gives back the earlier state. Freezes may come twice before one restore, and the room may switch
 * or destroy its own parts in between. The tests change colliders at each of these moments and
 * compare the outcome by name.
 */
#include "shell/RoomFreeze.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace shell {
namespace {

TEST(RoomFreeze, GivesBackExactlyWhatItTook) {
    tests::TestWorld test(R"(
- name: room
  children:
    - {name: solid, BoxCollider: {size: 1}}
    - {name: late, BoxCollider: {size: 1, enabled: false}}
    - {name: never, BoxCollider: {size: 1, enabled: false}}
    - {name: doomed, BoxCollider: {size: 1}}
    - {name: wall, Mesh: {box: [1, 1, 1]}, MeshCollider: {}}
    - {name: floor_d1_1, Mesh: {box: [1, 1, 1]}, MeshCollider: {}}
    - {name: Lever_Item, BoxCollider: {size: 1}}
    - {name: falling, at: [5, 9, 0], BoxCollider: {size: 1}, Body: {}}
    - {name: carried, at: [9, 9, 0], BoxCollider: {size: 1}, Body: {kinematic: true}}
)");
    const auto solid = [&](const char* name) { return test.get<engine::Collider>(name).enabled(); };
    const auto height = [&] { return test.object("falling").position().y; };
    // The body is already falling when the freeze comes, so the freeze has to stop a movement
    // under way.
    test.wait(0.2f);

    RoomFreeze freeze;
    freeze.freeze(test.object("room"));
    // The second freeze must also take what was switched on since the first, without forgetting
    // what the first took. One restore then undoes both.
    test.get<engine::Collider>("late").setEnabled(true);
    freeze.freeze(test.object("room"));
    for (const char* name : {"solid", "late", "wall", "Lever_Item"}) EXPECT_FALSE(solid(name)) << name;
    // This object differs from wall only in its name, so it is the name that keeps it solid.
    EXPECT_TRUE(solid("floor_d1_1"));

    const float held = height();
    // The freeze still remembers this collider, and restore has to cope with its being gone.
    test.object("doomed").destroy();
    test.wait(0.5f);
    EXPECT_EQ(height(), held);

    freeze.restore();
    test.wait(0.2f);
    for (const char* name : {"solid", "late", "wall", "Lever_Item"}) EXPECT_TRUE(solid(name)) << name;
    // It was off before the freeze, so switching everything on would be wrong. In the same way,
    // carried must stay kinematic.
    EXPECT_FALSE(solid("never"));
    EXPECT_LT(height(), held);
    EXPECT_TRUE(test.get<engine::Body>("carried").kinematic);

    // The first restore has emptied the memory, so a second one must not switch this collider on
    // again.
    test.get<engine::Collider>("solid").setEnabled(false);
    freeze.restore();
    EXPECT_FALSE(solid("solid"));
}

// A room that switches a collider behind an overlay, as a button does when it starts a cut-scene,
// means it to stay so when the overlay goes.
TEST(RoomFreeze, LeavesWhatTheRoomSwitchedMeanwhileAsTheRoomLeftIt) {
    tests::TestWorld test(R"(
- name: room
  children:
    - {name: off, BoxCollider: {size: 1}}
    - {name: offTwice, BoxCollider: {size: 1}}
    - {name: offAndOn, BoxCollider: {size: 1}}
    - {name: offBeforeSecond, BoxCollider: {size: 1}}
    - {name: onBeforeSecond, BoxCollider: {size: 1}}
    - {name: untouched, BoxCollider: {size: 1}}
)");
    const auto on = [&](const char* name) { return test.get<engine::Collider>(name).enabled(); };
    const auto turn = [&](const char* name, bool enabled) {
        test.get<engine::Collider>(name).setEnabled(enabled);
    };
    RoomFreeze freeze;
    freeze.freeze(test.object("room"));
    // The freeze has already switched these off, so the call changes nothing visible. It must
    // count all the same as the room's own wish, and the last such call decides, as offAndOn
    // shows.
    turn("off", false);
    turn("offTwice", false);
    turn("offTwice", false);
    turn("offAndOn", false);
    turn("offAndOn", true);
    turn("offBeforeSecond", false);
    turn("onBeforeSecond", true);
    freeze.freeze(test.object("room"));
    EXPECT_FALSE(on("onBeforeSecond"));
    freeze.restore();

    for (const char* name : {"off", "offTwice", "offBeforeSecond"}) EXPECT_FALSE(on(name)) << name;
    for (const char* name : {"offAndOn", "onBeforeSecond", "untouched"}) EXPECT_TRUE(on(name)) << name;

    // A later round starts from the state as it now is: off was off before this freeze and must
    // stay so.
    freeze.freeze(test.object("room"));
    freeze.restore();
    EXPECT_FALSE(on("off"));
    EXPECT_TRUE(on("untouched"));
}

}  // namespace
}  // namespace shell
