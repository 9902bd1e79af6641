#include "playtest/app/Screen.h"

#include <SDL_events.h>
#include <SDL_quit.h>

#include <iostream>

#include "engine/services/Services.h"
#include "playtest/Failure.h"

namespace playtest {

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
    const engine::MouseFingers& mouse = session.mouse();
    const bool pressing = mouse.held(engine::MouseFingers::Button::Left);
    watch_.drawing();
    host::Painter& painter = painterFor(session.world());
    const bool drawn = painter.paint(session.world(), pressing ? mouse.position() : mouse.ring());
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

}  // namespace playtest
