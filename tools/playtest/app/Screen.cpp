#include "playtest/app/Screen.h"

#include <SDL_events.h>
#include <SDL_quit.h>

#include <cstdint>
#include <iostream>

#include "engine/services/Services.h"
#include "host/render/gl/Texture.h"
#include "playtest/Failure.h"

namespace playtest {
namespace {

/// Drawing a passed frame afresh costs as much as any frame, so only some are.
constexpr long kPassesBetweenChecks = 4;

/// The ring of the second finger; or, while the first is down, where it is.
std::optional<engine::Vec2> ringOf(const Session& session) {
    const engine::MouseFingers& mouse = session.mouse();
    return mouse.held(engine::MouseFingers::Button::Left) ? mouse.position() : mouse.ring();
}

}  // namespace

host::Painter& Screen::painterFor(const engine::World& world) {
    if (!window_) window_.emplace(host::WindowOptions{.hidden = !visible_});
    if (!painter_) painter_.emplace(*window_, world.data());
    return *painter_;
}

void Screen::shoot(const Session& session, const std::filesystem::path& file) {
    host::Painter& painter = painterFor(session.world());
    painter.scene().finishBaking(session.world());
    painter.invalidate();
    painter.paint(session.world(), session.mouse().ring());
    std::filesystem::create_directories(file.parent_path());
    painter.capture().save(file);
}

void Screen::show(const Session& session, std::string_view place) {
    if (--stepsToNextFrame_ > 0) return;
    watch_.drawing();
    host::Painter& painter = painterFor(session.world());
    const bool drawn = painter.paint(session.world(), ringOf(session));
    session.world().services().device.sceneReady = !painter.scene().readying();
    if (drawn) window_->present();
    if (const double gap = watch_.shown(); gap > host::FrameWatch::kHitchMs)
        std::cerr << (place.empty() ? std::string_view("playtest") : place) << ": "
                  << watch_.hitchLine(session.world().sceneName(), painter.lastFrame()) << '\n';

    if (!mixer_) mixer_.emplace();
    mixer_->update(session.world());
    if (SDL_QuitRequested()) fail("the window was closed");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    if (!pacer_) pacer_.emplace();
    stepsToNextFrame_ = pacer_->awaitFrame(session.world().services().device.targetFrameRate);
    watch_.stepping();
}

void Screen::watchStill(const Session& session) {
    const engine::World& world = session.world();
    const bool first = !painter_;
    host::Painter& painter = painterFor(world);
    // The first room would otherwise come out of the dark as helpers compile, in frames of their own.
    if (first) painter.scene().finishBaking(world);
    const bool drawn = painter.paint(world, ringOf(session));
    world.services().device.sceneReady = !painter.scene().readying();
    if (drawn || ++passes_ % kPassesBetweenChecks != 0) return;

    const host::Bitmap shown = painter.capture();
    const std::uint64_t writes = host::gl::Texture::writes();
    painter.drawEveryFrame(true);
    painter.paint(world, ringOf(session));
    painter.drawEveryFrame(false);
    // Baked light and patterns come in from other threads, and one that came in just now shows in the
    // frame drawn afresh but not in the one passed over. Play would draw the next frame for it anyway.
    const bool arrived = host::gl::Texture::writes() != writes;
    if (!arrived && painter.capture() != shown)
        fail("the picture had changed, but the frame was passed over");
}

}  // namespace playtest
