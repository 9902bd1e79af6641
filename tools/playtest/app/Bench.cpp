#include "playtest/app/Bench.h"

#include <fmt/core.h>

#include "host/window/Memory.h"
#include "playtest/Program.h"
#include "playtest/Timing.h"
#include "playtest/app/Screen.h"
#include "playtest/play/GameHabits.h"

namespace playtest {
namespace {

constexpr int kTimedSteps = 600;
constexpr int kTimedFrames = 61;

/// From files that have not been read yet to the room's first step.
double loadMilliseconds(const engine::World& played, const std::string& room) {
    const engine::DataFolder data(played.data().root());
    engine::Services services;
    services.log.sink = [](engine::Log::Level, std::string_view) {};
    // A level that is a scene of its own loads alone.
    const bool ownScene = played.game().scenes.contains(room);
    if (!ownScene) saveProgress(services.preferences, roomIndex(played.data(), played.game(), room));
    engine::World world(data, played.game(), services);
    return medianMilliseconds(1, [&] {
        world.loadScene(ownScene ? room : kGameScene);
        world.step();
    });
}

}  // namespace

void bench(Program& program, Screen& screen, const std::string& room, bool shadows) {
    if (shadows) saveShadows(program.save());
    program.enterRoom(room);
    Session& session = program.player().session;
    const engine::World& world = session.world();

    const double load = loadMilliseconds(world, room);
    host::returnFreedMemory();  // What that second load left is no part of the game's.
    const double logic = medianMilliseconds(kTimedSteps, [&] { session.step(); });

    host::Painter& painter = screen.painterFor(world);
    painter.scene().finishBaking(world);
    const double frame = medianMilliseconds(kTimedFrames, [&] {
        session.step();
        painter.paint(world);
        painter.finish();
    });

    const auto stats = painter.scene().stats();
    fmt::print(R"({{"room": "{}", "load_ms": {:.1f}, "logic_ms": {:.4f}, "frame_ms": {:.2f}, )"
               R"("triangles": {}, "draws": {}}})"
               "\n",
               room, load, logic, frame, stats.triangles, stats.draws);
}

}  // namespace playtest
