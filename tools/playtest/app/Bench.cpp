#include "playtest/app/Bench.h"

#include <fmt/core.h>

#include <ctime>

#include "host/window/FramePacer.h"
#include "host/window/Memory.h"
#include "playtest/Program.h"
#include "playtest/Timing.h"
#include "playtest/app/Screen.h"
#include "playtest/play/Facing.h"
#include "playtest/play/GameHabits.h"
#include "playtest/play/Player.h"

namespace playtest {
namespace {

constexpr int kTimedSteps = 600;
constexpr int kTimedFrames = 61;
/// Of a settled view, played at the real rate: a second to settle, then five that are measured.
constexpr int kSettlingFrames = 60;
constexpr int kStillFrames = 300;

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

double processSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The share of one core that the whole process takes, at the game's own rate, while nothing moves.
double stillPercent(Session& session, host::Painter& painter, host::Window& window) {
    host::FramePacer pacer;
    double start = 0;
    for (int frame = 0; frame < kSettlingFrames + kStillFrames; ++frame) {
        if (frame == kSettlingFrames) start = processSeconds();
        const int steps = pacer.awaitFrame(session.world().services().device.targetFrameRate);
        for (int i = 0; i < steps; ++i) session.step();
        if (painter.paint(session.world())) window.present();
    }
    const double seconds =
        static_cast<double>(kStillFrames) / session.world().services().device.targetFrameRate;
    return 100 * (processSeconds() - start) / seconds;
}

}  // namespace

void bench(Program& program, Screen& screen, const std::string& room, const BenchView& view) {
    if (view.shadows) saveShadows(program.save());
    program.enterRoom(room);
    Player& player = program.player();
    if (!view.focus.empty()) {
        face(player, view.focus);
        player.doubleTap(player.reach(view.focus).pixel);
        player.waitForView();
    }
    if (view.back) {
        player.hitKey(engine::Key::Back);
        player.waitForView();
    }
    Session& session = player.session;
    const engine::World& world = session.world();

    const double load = loadMilliseconds(world, room);
    host::returnFreedMemory();  // What that second load left is no part of the game's.
    const double logic = medianMilliseconds(kTimedSteps, [&] { session.step(); });

    host::Painter& painter = screen.painterFor(world);
    painter.scene().finishBaking(world);
    // Each frame drawn, as while something moves.
    painter.drawEveryFrame(true);
    const double frame = medianMilliseconds(kTimedFrames, [&] {
        session.step();
        painter.paint(world);
        painter.finish();
    });
    painter.drawEveryFrame(false);
    const auto stats = painter.scene().stats();
    const double still = stillPercent(session, painter, screen.window());

    fmt::print(R"({{"room": "{}", "load_ms": {:.1f}, "logic_ms": {:.4f}, "frame_ms": {:.2f}, )"
               R"("triangles": {}, "draws": {}, "still_cpu_percent": {:.1f}}})"
               "\n",
               room, load, logic, frame, stats.triangles, stats.draws, still);
}

}  // namespace playtest
