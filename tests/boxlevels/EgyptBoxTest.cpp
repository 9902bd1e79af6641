#include <gmock/gmock.h>

#include <array>
#include <string>

#include "boxlevels/Level_egy_b1.h"
#include "playtest/Runner.h"

namespace boxlevels {
namespace {

using Symbols = std::array<std::string, 3>;

// The combinations of the bundled chest.
const Symbols kFirst{"eye", "water", "bird"};
const Symbols kNone{"null", "null", "null"};

class ScribesChest : public testing::Test {
protected:
    ScribesChest() { player.run("game boxes\n room box_egypt1"); }

    // As the drums' triggers report it.
    void stand(const Symbols& symbols) {
        auto& box = player.world().find("box_egypt1")->get<Level_egy_b1>();
        for (int bar = 0; bar < 3; ++bar) box.SymbolComb(symbols[bar], bar);
    }

    playtest::Runner player{{.data = THIRTEEN_CONTENT}};
};

// The check begun at the first match passes the stage, though the combination was broken and formed again
// meanwhile; the check of that second match finds nothing left to pass.
TEST_F(ScribesChest, PassesAStageWhenTheFirstCheckEnds) {
    stand(kFirst);
    player.run("wait 1");
    stand(kNone);
    player.run("wait 0.5");
    stand(kFirst);
    player.run(R"(wait 0.9
                  expect Level_egy_b1.currentPuzzleComb true,false,false
                  wait 0.3
                  expect Level_egy_b1.currentPuzzleComb false,true,false
                  expect ImageFade.State CUT_SCENE
                  wait 2
                  expect Level_egy_b1.currentPuzzleComb false,true,false
                  expect sector1.position.y 1.8)");
}

TEST_F(ScribesChest, LiftsATierByTheNameOfItsMember) {
    player.world().find("box_egypt1")->get<Level_egy_b1>().SectorLift("LiftC2");
    player.run(R"(wait 0.9
                  expect sector2.position.y != 2
                  wait 1
                  expect sector2.position.y 2
                  expect HintController.ShowHint 70)");
}

}  // namespace
}  // namespace boxlevels
