/*
 * Runs short play scripts against a tiny scene in a temporary folder and checks what they did or
 * how they failed. Toy counts, saves and logs its presses, which scripts read back as watched
 * fields, while Neck lets a drag turn the view. Two tests go through failureOf, which turns a run
 * into its failure text. The others hand the player to Prelude or Monkey, or build a Runner on a
 * world that is already loaded.
 */
#include "playtest/Runner.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/data/Registration.h"
#include "engine/visual/Camera.h"
#include "playtest/Prelude.h"
#include "playtest/play/Monkey.h"
#include "support/TestWorld.h"

namespace playtest {
namespace {

using testing::HasSubstr;

/// Counts presses, saves the count, and follows the pointer while it is dragged.
class Toy : public engine::Component {
public:
    int presses = 0;
    bool faulty = false;

    static void describe(engine::Schema<Toy>& schema) {
        schema.watch("presses", &Toy::presses).field("faulty", &Toy::faulty).watch("pointer", &Toy::pointer_);
    }

private:
    void onPress() override {
        // The scene has no object called "nobody", so a press on a faulty toy ends in a logged
        // error, and the script that made the press has to fail with it.
        if (faulty) named("nobody");
        world().services().preferences.setInt("Presses", ++presses);
        log("pressed " + object().name());
    }
    void onDrag() override { pointer_ = input().pointer(); }

    Vec2 pointer_{0};
};

/// Turns with a one-finger drag.
class Neck : public engine::Component {
public:
    static void describe(engine::Schema<Neck>&) {}

private:
    void update() override {
        if (!input().pointerHeld()) return;
        object().setEuler(object().euler() + engine::Vec3(0, input().axis("Mouse X"), 0));
    }
};

const engine::Registration<Toy> kToy("Toy");
const engine::Registration<Neck> kNeck("Neck");

// Seen from the eye at the origin, the post spans x -0.13 to 0.07 at z 2. It covers the middle of
// toy, which spans -0.25 to 0.25 and so still shows at its sides, and the whole of hidden. Neck
// starts disabled, so no drag can bring aside into view unless a test enables it.
constexpr const char* kScene = R"(
- {name: eye, tag: MainCamera, Camera: {}, Neck: {enabled: false}}
- {name: toy, at: [0, 0, 3], BoxCollider: {size: 0.5}, Toy: {}}
- {name: post, at: [-0.03, 0, 2], BoxCollider: {size: [0.2, 1, 0.1]}}
- {name: hidden, at: [0, 0, 4], BoxCollider: {size: 0.1}}
- {name: aside, at: [9, 0, 3], BoxCollider: {size: 0.5}}
- {name: dead, at: [1, 0.5, 3], BoxCollider: {size: 0.2, enabled: false}}
- {name: trap, at: [-1, 0, 3], BoxCollider: {size: 0.3}, Toy: {faulty: true}}
- {name: left, children: [{name: twin, at: [1, -0.5, 3], BoxCollider: {size: 0.1}}]}
- {name: right, children: [{name: twin, at: [1.5, -0.5, 3], BoxCollider: {size: 0.1}}]}
)";

struct Scripts : testing::Test {
    Scripts() {
        folder.write("games/toy.yaml", "{first: only, scenes: {only: only}}");
        folder.write("only.yaml", kScene);
    }

    /// Empty when the script holds.
    std::string failureOf(const std::string& script) {
        try {
            // The line put in front shifts the script down by one, so a fault in its first line is
            // reported as s.play:2. An exception other than Failure is not caught here and fails
            // the test.
            Runner({.data = folder.path()}).run("game toy\n" + script, folder.path() / "s.play");
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "";
    }

    tests::TempFolder folder;
};

TEST_F(Scripts, TouchWhatShowsOfATargetAndKeepTheSaveOverARestart) {
    folder.write("twice.steps", "repeat 2 tap toy");
    // One tap, two from the included file, one drag and one circle make 5 presses. The middle of
    // the screen is 640,360, so the drag ends at 640+70+100 and 360-40, which is 810,320. The
    // quarter circle carries the offset 70,0 round to 0,70, which is 640,430. The restart brings a
    // new Toy with its own count but keeps both saved values.
    EXPECT_EQ(failureOf(R"(
saved Old 7
tap toy   # its middle lies behind the post
expect logged "pressed toy"
include twice.steps
expect toy.Toy.presses 3
tap right/twin
expect not logged pressed
expect untouchable hidden
drag toy@70,0 100 -40
expect toy.Toy.pointer 810,320
circle toy@70,0 90
expect toy.Toy.pointer near 640,430
second on toy
expect toy.position.z > 2.9
restart
expect toy.Toy.presses != 5
expect saved Presses 5
expect saved Old 7
)"),
              "");
}

TEST_F(Scripts, FailWithTheLineAndTheReason) {
    folder.write("inner.steps", "\n\nexpect toy.active false");
    folder.write("loop.steps", "include loop.steps");
    // Each script is paired with a part of its message. Negative expectations must fail too when a
    // name is misspelt, or they would hold merely because nothing was found.
    const std::pair<const char*, const char*> cases[] = {
        {"tap hiddn", "s.play:2: there is no object 'hiddn'; similar are /hidden"},
        {"\ntap hidden", "s.play:3: cannot touch 'hidden': at 640,360 it is covered by /post"},
        {"tap aside", "s.play:2: cannot touch 'aside': it is off the screen, at 3"},
        {"tap dead", "its collider is switched off"},
        {"tap twin", "'twin' fits 2 objects (/left/twin, /right/twin)"},
        {"face aside", "no drag of the view brings 'aside' within reach"},
        {"tap toy\nexpect toy.Toy.presses 2",
         "s.play:3: expected toy.Toy.presses 2, but toy.Toy.presses is \"1\""},
        {"await toy.Toy.presses > 0", "waited 30 s for toy.Toy.presses > 0"},
        {"expect Toy.presses 0", "2 of Toy are active"},
        {"expect not toy.Toy.presess 1", "Toy has no field 'presess'"},
        {"expect untouchable nothing", "there is no object 'nothing'"},
        {"expect not played nothing", "there is no sound 'nothing'"},
        {"tap trap", "s.play:2: the game logged an error: Toy on /trap"},
        {"include inner.steps", "inner.steps:3: expected toy.active false"},
        {"include loop.steps", "includes go round in a circle"},
        {"wait 1\nsaved Presses 9", "only before the game starts"},
        {"press toy\nsecond on toy", "the first finger is still down"},
        {"wait 1 2", "unexpected '2'"},
        {"call Toy.Win", "there is no verb 'call'"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(failureOf(script), HasSubstr(reason));
}

TEST_F(Scripts, PreludesStopBeforeASeededDeedLeaveTheLastFewUndoneAndLetGo) {
    // The script has seven deeds: tap, second on, press, release, second lift and two taps. The
    // include and expect lines do not count.
    folder.write("deep.play",
                 "game toy\n tap toy\n second on toy\n include grip.steps\n tap toy\n tap toy\n");
    folder.write("grip.steps",
                 "press toy\n\n expect toy.Toy.presses > 0\n release  # ends the grip\n second lift");
    std::set<std::string> cuts;
    // Forty seeds must between them reach all five allowed cuts and never one before the last two
    // taps. The cut after 3 deeds falls between press and release, and those after 2 to 4 come
    // before "second lift", so the prelude itself has to lift what is still down.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Runner runner({.data = folder.path()});
        const Prelude prelude(folder.path() / "deep.play", seed);
        prelude.play(runner);
        const engine::MouseFingers& mouse = runner.player().session.mouse();
        EXPECT_FALSE(mouse.held(Player::Button::Left) || mouse.ring()) << prelude.cut();
        cuts.insert(prelude.cut());
    }
    const std::string deep = (folder.path() / "deep.play").string() + ":";
    // A cut inside an included file is named by the including line first, then by the line within
    // that file.
    const std::string grip = deep + "4: " + (folder.path() / "grip.steps").string() + ":";
    EXPECT_THAT(cuts, testing::ElementsAre("after 0 of the script's 7 deeds, before " + deep + "2",
                                           "after 1 of the script's 7 deeds, before " + deep + "3",
                                           "after 2 of the script's 7 deeds, before " + grip + "1",
                                           "after 3 of the script's 7 deeds, before " + grip + "4",
                                           "after 4 of the script's 7 deeds, before " + grip + "5"));

    Runner runner({.data = folder.path()});
    const Prelude prelude(folder.path() / "deep.play", 1);
    prelude.play(runner);
    EXPECT_THAT([&] { Monkey(runner.player(), 1, prelude.cut()).play(20); },
                testing::ThrowsMessage<Failure>(HasSubstr("The monkey took over " + prelude.cut() + ".\n")));
}

TEST(Facing, TurnsTheViewUntilTheTargetShows) {
    tests::TestWorld test(kScene);
    // Without Neck a drag leaves the view as it is, and facing aside would fail as it does in the
    // script tests.
    test.get<Neck>("eye").setEnabled(true);
    Runner(test.world)
        .run("expect untouchable aside\n face aside\n expect touchable aside\n face toy\n tap toy");
    EXPECT_EQ(test.get<Toy>("toy").presses, 1);
}

TEST(Monkeys, FindAFaultAndSayWhatTheyDid) {
    tests::TestWorld test(kScene);
    Runner runner(test.world);
    EXPECT_THAT([&] { Monkey(runner.player(), 1).play(20); },
                testing::ThrowsMessage<Failure>(testing::EndsWith("/trap")));
}

}  // namespace
}  // namespace playtest
