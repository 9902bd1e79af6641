/*
 * Builds the window, services and world, loads the first scene, then runs the frame loop until the
 * window or the game asks to quit. Each pass waits for its turn, takes in events, advances the
 * world, updates the sound and then paints, so a picture reflects the input that came before it.
 */
#include "app/Play.h"

#include "app/Options.h"
#include "engine/data/GameFile.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "host/audio/Mixer.h"
#include "host/render/Painter.h"
#include "host/window/EventPump.h"
#include "host/window/FramePacer.h"
#include "host/window/FrameWatch.h"
#include "host/window/System.h"

namespace app {
namespace {

/// Hidden, the game keeps its time in a few bursts a second, and draws nothing.
constexpr int kHiddenFrameRate = 10;

}  // namespace

void play(const engine::DataFolder& data, const engine::GameFile& game, const Options& options) {
    host::Window window(options.window);
    engine::Services services(options.save.empty() ? engine::Preferences::defaultFile(game.name)
                                                   : options.save);
    // Set before the world is built, so that debug lines from loading are printed as well.
    if (options.verbose) services.log.beVerbose();
    host::describeDevice(services.device);

    engine::World world(data, game, services);
    world.loadScene(game.firstScene);

    host::EventPump events(window, world.input(), options.devKeys);
    host::Painter painter(window, data);
    host::Mixer mixer;
    host::FramePacer pacer;
    host::FrameWatch watch;
    for (bool first = true; !events.closeRequested() && !services.device.quitRequested; first = false) {
        // Read afresh on each pass, so hiding the window or a new target rate takes effect at the
        // next wait.
        const int rate = window.isHidden() ? kHiddenFrameRate : services.device.targetFrameRate;
        const int steps = pacer.awaitFrame(rate);
        watch.stepping();
        events.pump();
        for (int i = 0; i < steps; ++i) world.step();
        mixer.update(world);
        // Stands before the hidden test, so an exposure that arrives while hidden still marks the
        // painter for the next visible pass.
        if (events.takeExposed()) painter.invalidate();
        if (window.isHidden()) continue;
        watch.drawing();
        // A picture that has settled stays on the screen as it is, and costs nothing.
        const bool drawn = painter.paint(world, events.ring());
        services.device.sceneReady = !painter.scene().readying();
        if (drawn) window.present();
        if (first) services.log.debug("First frame shown");
        if (const double gap = watch.shown(); gap > host::FrameWatch::kHitchMs)
            services.log.debug(watch.hitchLine(world.sceneName(), painter.lastFrame()));
    }
    services.log.debug("Frames: " + watch.summary());
}

}  // namespace app
