#include <gmock/gmock.h>

#include "engine/visual/Camera.h"
#include "playtest/Runner.h"

namespace puzzles {
namespace {

// The gap starts in the middle; "tile2" lies to its right, and "tile5" above that.
class SlidingPicture : public testing::Test {
protected:
    SlidingPicture() {
        player.run(R"(game boxes
                      room box_egypt2
                      face focus_puz
                      double-tap focus_puz)");
    }

    engine::SceneObject& tile(const char* name) { return *player.world().find(name); }
    playtest::Session& session() { return player.player().session; }

    /// Presses on the tile for one step, and lets go in the next.
    void touch(const char* name) {
        engine::MouseFingers& mouse = session().mouse();
        mouse.moveTo(engine::Vec2(player.world().mainCamera().worldToScreen(tile(name).position())));
        mouse.press(engine::MouseFingers::Button::Left);
        session().step();
        mouse.release(engine::MouseFingers::Button::Left);
    }

    playtest::Runner player{{.data = THIRTEEN_CONTENT}};
};

TEST_F(SlidingPicture, SoundsOnlyOnceTheTileIsOnItsWay) {
    touch("tile2");
    session().step();
    player.run(R"(expect tile2.localPosition.x < 1
                  expect not played slide/tile)");
    session().step();
    player.run("expect played slide/tile");
}

TEST_F(SlidingPicture, TakesATapInTheFrameInWhichATileLands) {
    touch("tile2");
    const engine::Vec3 middle{0, 0, -1};
    while (glm::distance(tile("tile2").localPosition(), middle) > 2 * engine::kStepSeconds) session().step();
    touch("tile5");
    player.run(R"(expect tile2.localPosition 0,0,-1
                  expect SlidingPuzzle.isMoving true)");
}

}  // namespace
}  // namespace puzzles
