/*
 * Loads short YAML scenes into a test world and checks what is built from them: prefabs, repeats,
 * spaces and event bindings, and the error that each mistake gives. Bell is a component registered
 * just for this, with fields for the scenes to set and methods that record how the bindings call
 * them.
 */
#include <gmock/gmock.h>

#include "engine/data/Registration.h"
#include "engine/input/Bindings.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::HasSubstr;

struct Bell : Component {
    Ref<SceneObject> Room;
    int rings = 0;
    std::string heard;

    // Adding up, rather than setting, makes a call that came twice visible in the result.
    void Ring(int times) { rings += times; }
    void Say(const std::string& words) { heard += words; }
    void Greet(SceneObject& guest) { heard += guest.name(); }

    static void describe(Schema<Bell>& schema) {
        schema.required("Room", &Bell::Room).field("rings", &Bell::rings).ignores({"Polish"});
        schema.method("Ring", &Bell::Ring).method("Say", &Bell::Say).method("Greet", &Bell::Greet);
    }
};
const Registration<Bell> kBell("Bell");

// The tower has no default for its size and derives the height of its bell from it. Ping and pong
// use each other, to give the loader a cycle to report.
const tests::TestWorld::Files kPrefabs = {
    {"prefabs/tower.yaml", R"(
params: {size: ~, top: $size.y - 1}
children:
  - {name: bell, at: [0, $top, 0], Bell: {Room: .., rings: 2}}
  - {if: $top > 5, name: flag}
)"},
    {"prefabs/ping.yaml", "children:\n  - use: prefabs/pong"},
    {"prefabs/pong.yaml", "name: pong\nuse: prefabs/ping"},
};

bool near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; }

TEST(SceneFile, PrefabsTakeParametersAndChangesToTheirParts) {
    tests::TestWorld test(R"(
- {use: prefabs/tower, name: low, with: {size: [1, 2 * 2, 1]}, parts: {bell: {name: gong, Bell: {rings: 5}}}}
- {use: prefabs/tower, name: high, with: {size: [1, 9, 1]}, children: [{name: bird}]}
)",
                          kPrefabs);
    // The size's y is 2 * 2 = 4, so the top is 4 - 1 = 3. The bell is found under the new name
    // that parts gave it.
    EXPECT_EQ(test.object("gong").position().y, 3);
    EXPECT_EQ(test.get<Bell>("gong").rings, 5);
    EXPECT_EQ(test.get<Bell>("gong").Room->name(), "low");
    // A top of 3 is not above 5, so there is no flag and the bell is the only child.
    EXPECT_EQ(test.object("low").children().size(), 1u);
    // Here the top is 9 - 1 = 8, so the flag is built, and the added child comes after bell and
    // flag.
    EXPECT_EQ(test.object("high").child(2).name(), "bird");
}

TEST(SceneFile, RepeatsMakeRowsRingsAndTheSameRandomNumbersEachTime) {
    const std::string scene = R"(
- {repeat: {count: 3, step: [2, 0, 0]}, name: row$($i + 1), at: [1, 0.2..0.3, 0]}
- {repeat: {each: [n, e, s, w], ring: 2}, name: $item}
)";
    tests::TestWorld test(scene);
    const Vec3 third = test.object("row3").position();
    // Four items on a ring are 90 degrees apart, so the second stands at x = 2 and faces outward.
    EXPECT_TRUE(near(test.object("e").position(), {2, 0, 0}) && near(test.object("e").forward(), kRight));
    // The third copy is moved by two steps of 2 from x = 1.
    EXPECT_EQ(third.x, 5);
    EXPECT_NEAR(third.y, 0.25f, 0.05f);
    EXPECT_NE(third.y, test.object("row2").position().y);
    // An object added ahead of the rows must not shift the random numbers that they draw.
    EXPECT_EQ(third, tests::TestWorld("\n- name: added" + scene).object("row3").position());
}

TEST(SceneFile, AChildOfAScaledParentCanBeSizedInMetres) {
    tests::TestWorld test(R"(
- at: [1, 0, 0]
  turn: [0, 90, 0]
  scale: 20
  children:
    - {name: a, space: metres, at: [0, 0, 0.5]}
    - {name: b, space: world, at: [0, 0, 0.5]}
)");
    // The parent's turn points the child's z along world x, and its scale is not applied: 1 + 0.5
    // = 1.5, where scaling would add 0.5 * 20 = 10.
    EXPECT_TRUE(near(test.object("a").toWorld(kUp), {1.5f, 1, 0}));
    // World space ignores the parent's place as well: b stands at (0, 0, 0.5), and one unit to its
    // right is x = 1.
    EXPECT_TRUE(near(test.object("b").toWorld(kRight), {1, 0, 0.5f}));
}

TEST(SceneFile, BindingsPassNumbersTextsAndObjects) {
    tests::TestWorld test(R"(
- {name: bell, Bell: {Room: .}}
- name: rope
  on:
    click:
      - {call: bell.Bell.Ring, with: 3}
      - {call: ../bell.Bell.Say, with: "hello "}
      - {find: bell, call: Bell.Greet, with: .}
)");
    // The press has no binding and must call nothing; the click then runs its three calls in
    // order.
    test.get<Bindings>("rope").onPointer({PointerEvent::Kind::Press});
    test.get<Bindings>("rope").onPointer({PointerEvent::Kind::Click});
    EXPECT_EQ(test.get<Bell>("bell").rings, 3);
    // The dot passed to Greet is the object that holds the binding, hence the rope's name.
    EXPECT_EQ(test.get<Bell>("bell").heard, "hello rope");
}

TEST(SceneFile, EveryMistakeIsReportedWithItsFileAndLine) {
    // The expected texts are fragments of the message. A bare name must match exactly one object,
    // and one under an inactive parent does not count. The last case holds two mistakes and
    // expects both in one message.
    const std::pair<std::string, std::string> kCases[] = {
        {"- Gong: {}", "scenes/test.yaml:2: unknown key or component 'Gong'"},
        {"- Bell: {Room: ., ringz: 1}", ":2: unknown field 'ringz'"},
        {"- Bell: {Room: ., rings: 1.5}", ":2: expected a whole number"},
        {"- Bell: {}", ":2: 'Room' is missing"},
        {"- Bell: {Room: attic}", ":2: there is no object 'attic'"},
        {"- Bell: {Room: /first/attic}", ":2: there is no object"},
        {"- Bell: {Room: twin}\n- name: twin\n- name: twin", ":2: 'twin' could be"},
        {"- Bell: {Room: key}\n- {active: false, children: [{name: key}]}", ":2: there is no object 'key'"},
        {"- on: {click: {call: Bell.Crack}}", ":2: Bell has no method 'Crack'"},
        {"- on: {click: {call: first.Bell.Say, with: a}}", ":2: /first has no Bell"},
        {"- Animation: {default: b, clips: {a: {}}}", ":2: unknown clip 'b'"},
        {"- at: [0, 1 / 0, 0]", ":2: expected a finite number"},
        {"- at: [0, nan, 0]", ":2: expected a finite number"},
        {"- at: [0, $height, 0]", ":2: unknown name '$height'"},
        {"- {name: a, name: b}", ":2: 'name' is given twice"},
        {"- {name: [", "scenes/test.yaml:3:"},
        {"- use: prefabs/castle", ":2: there is no file"},
        {"- use: ../../etc/secret", ":2: '../../etc/secret.yaml' leaves the data folder"},
        {"- use: prefabs/tower", ":2: the parameter 'size' is missing"},
        {"- {use: prefabs/tower, with: {size: [1, 1, 1], tilt: 4}}", "has no parameter 'tilt'"},
        {"- use: prefabs/ping", "prefabs/pong.yaml:2: 'prefabs/ping' uses itself"},
        {"- repeat: {count: 1000000}", ":2: a repeat makes 0 to"},
        {"- {repeat: {count: 2000}, children: [{repeat: {count: 2000}, if: false}]}",
         ":2: the scene has more than"},
        {"- at: " + std::string(5000, '['), ":2: this is nested too deeply"},
        {"- tilt: 1\n- lean: 2", "'tilt'\nscenes/test.yaml:3: unknown key or component 'lean'"},
    };
    for (const auto& mistake : kCases) {
        EXPECT_THAT([&] { tests::TestWorld("- name: first\n" + mistake.first, kPrefabs); },
                    testing::ThrowsMessage<DataError>(HasSubstr(mistake.second)))
            << mistake.first;
    }
}

}  // namespace
