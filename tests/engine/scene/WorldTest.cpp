/*
 * Checks the life of a world: the phases of a step, look-ups by name and tag, references,
 * templates and changes of scene. The Diary component makes the hidden order visible by logging
 * from its callbacks, and the tests compare those lines. Scenes and prefabs are given as text, and
 * a second argument lays out further files for the tests that load them.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/data/ObjectTemplate.h"
#include "engine/data/Registration.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each of its callbacks to the debug log.
struct Diary : Component {
    Ref<SceneObject> other;
    ObjectTemplate spare;
    float amount = 0;

    void SetAmount(float value) { amount = value; }
    // Goes through the reference without a check, so an empty one ends the callback with an error.
    void Touch() { other->setActive(false); }

    static void describe(Schema<Diary>& schema) {
        schema.field("other", &Diary::other).field("spare", &Diary::spare);
        schema.method("SetAmount", &Diary::SetAmount).method("Touch", &Diary::Touch);
    }

    void start() override {
        // Both the tween and the call take no time and finish within this same step. The call runs
        // first although it is asked for second.
        log("start");
        tween(object()).moveTo({.x = 1}).time(0).then([this] { log("tween"); });
        callAfter(0, [this] { log("call"); });
    }
    void update() override { log("update"); }
    void lateUpdate() override { log("late"); }
};
// Makes the name Diary known to the scene texts; this has to happen before a world is built from
// one.
const Registration<Diary> kDiary("Diary");

TEST(World, AStepRunsItsPhasesInOrderAndStartsAComponentOnce) {
    tests::TestWorld test("[{name: a, Diary: {}}, {active: false, Diary: {}}]");
    test.step();
    // There is only one set of lines, as the second Diary is inactive and never starts.
    EXPECT_THAT(test.debugLines, ElementsAre("start", "update", "call", "tween", "late"));

    test.debugLines.clear();
    test.object("a").setActive(false);
    test.step();
    // Off and on again between two steps changes nothing that the component can notice: it gets
    // one update and no second start.
    for (const bool on : {true, false, true}) test.object("a").setActive(on);
    test.step();
    EXPECT_THAT(test.debugLines, ElementsAre("update", "late"));
}

TEST(World, LookUpsSeeActiveObjectsOnly) {
    tests::TestWorld test("[{name: room, tag: Level, active: false, children: [{name: key}]}]");
    // The key itself is not switched off, but the room above it is, and that hides it too.
    EXPECT_FALSE(test.world.find("key"));
    EXPECT_TRUE(test.world.tagged("Level").empty());

    test.object("room").setActive(true);
    test.object("key").setName("item0");
    EXPECT_FALSE(test.world.find("key"));
    EXPECT_TRUE(test.world.find("item0"));
    EXPECT_EQ(test.world.tagged("Level").size(), 1u);
}

TEST(World, AnEmptyReferenceEndsOneCallbackWithOneErrorThatNamesTheObject) {
    tests::TestWorld test("[{name: a, Diary: {other: b}}, {name: b}]");
    test.object("b").destroy();
    test.step();
    // A reference turns empty when its object is destroyed.
    EXPECT_FALSE(test.get<Diary>("a").other);

    // Only this message causes an error. The unknown one after it is passed over in silence, and
    // the last one still arrives, so one failed callback does not disable the component.
    test.object("a").send("Touch", 0);
    test.object("a").send("NoSuchMessage");
    test.object("a").send("SetAmount", 87);
    EXPECT_THAT(test.takeErrors(), ElementsAre(AllOf(HasSubstr("/a"), HasSubstr("empty reference"))));
    EXPECT_EQ(test.get<Diary>("a").amount, 87);
}

TEST(World, EachCopyOfATemplateRefersToItsOwnParts) {
    tests::TestWorld test("[{name: a, Diary: {spare: {Diary: {other: part}, children: [{name: part}]}}}]");
    // Parts inside a template do not count as objects of the world until it is copied.
    EXPECT_FALSE(test.world.find("part"));
    test.world.copy(test.get<Diary>("a").spare, Vec3(0), kNoRotation);
    const SceneObject& second = test.world.copy(test.get<Diary>("a").spare, {1, 2, 3}, kNoRotation);
    // The part has no offset, so it stands where its own copy was put. A reference to the first
    // copy's part would give (0, 0, 0).
    EXPECT_EQ(second.get<Diary>().other->position(), Vec3(1, 2, 3));
}

TEST(World, AnAsynchronousLoadWaitsThreeStepsAndIgnoresASecondRequest) {
    tests::TestWorld test("[{name: old}, {name: kept}]",
                          {{"scenes/next.yaml", "[{name: new}]"}, {"scenes/other.yaml", "[]"}});
    const Ref<SceneObject> old = test.object("old");
    test.world.keepAcrossScenes(test.object("kept"));
    test.world.loadSceneAsync("next");
    test.step(2);
    // The first load is still under way after two steps, and the old scene is still alive. This
    // request is dropped, not queued, so the world ends up in "next".
    test.world.loadSceneAsync("other");
    EXPECT_TRUE(old);

    test.step(10);
    EXPECT_EQ(test.world.sceneName(), "next");
    EXPECT_FALSE(old);
    EXPECT_TRUE(test.world.find("kept") && test.world.find("new"));
}

TEST(World, ReadsTheDocumentsOfASceneAfreshForTheNext) {
    tests::TestWorld test("[{use: prefabs/lamp}]", {{"prefabs/lamp.yaml", "name: old"},
                                                    {"scenes/next.yaml", "[{use: prefabs/lamp}]"}});
    ASSERT_TRUE(test.world.find("old"));
    // The stream is a temporary and closes at the end of this statement, so the new text is on
    // disk before the scene loads. Had the world kept the document from its first use, the lamp
    // would still be named old.
    std::ofstream(test.data.root() / "prefabs/lamp.yaml") << "name: new";

    test.world.loadScene("next");
    EXPECT_TRUE(test.world.find("new"));
}

}  // namespace
