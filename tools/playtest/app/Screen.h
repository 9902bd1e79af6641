#pragma once

#include <filesystem>
#include <optional>

#include "host/audio/Mixer.h"
#include "host/render/Painter.h"
#include "host/window/FramePacer.h"
#include "host/window/FrameWatch.h"
#include "host/window/Window.h"
#include "playtest/play/Session.h"

namespace playtest {

/// Draws a session: to files, or in a window at the speed of real play. It opens nothing until it must.
class Screen {
public:
    explicit Screen(bool visible) : visible_(visible) {}

    /// Lets go of all that was made for the last run's world.
    void forgetWorld() { painter_.reset(); }
    host::Painter& painterFor(const engine::World& world);
    /// Once a painter has been made.
    host::Window& window() { return *window_; }

    void shoot(const Session& session, const std::filesystem::path& file);
    /// After each step, during the line at `place` of a script, if any.
    void show(const Session& session, std::string_view place);
    /// After each step, in place of `show`: paints to memory, and fails when a frame that was passed over
    /// would not have looked just as the one shown.
    void watchStill(const Session& session);
    /// Of the frames that show has drawn.
    const host::FrameWatch& frames() const { return watch_; }

private:
    bool visible_;
    std::optional<host::Window> window_;
    std::optional<host::Painter> painter_;
    std::optional<host::Mixer> mixer_;
    std::optional<host::FramePacer> pacer_;
    host::FrameWatch watch_;
    int stepsToNextFrame_ = 0;
    long passes_ = 0;
};

}  // namespace playtest
