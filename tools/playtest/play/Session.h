#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/MouseFingers.h"
#include "engine/scene/World.h"
#include "engine/services/Log.h"

namespace playtest {

/// One run of the program: steps its world, holds its mouse, and keeps what it logged and played.
/// A logged error is a Failure at the end of its step.
class Session {
public:
    explicit Session(engine::World& world);
    Session(const Session&) = delete;
    ~Session();

    engine::World& world() const { return world_; }
    engine::MouseFingers& mouse() { return mouse_; }
    const engine::MouseFingers& mouse() const { return mouse_; }

    void step(engine::Steps count = 1);
    void wait(float seconds) { step(engine::stepsFor(seconds)); }
    /// Tells whether it came true in time. It is tested every `stride` steps, and first of all at once.
    bool waitUntil(const std::function<bool()>& condition, float seconds, int stride = 1);

    /// What `logged` and `played` tell of begins here.
    void forgetThePast();
    bool logged(std::string_view text) const;
    const std::vector<std::string>& lines() const { return lines_; }
    /// The sounds that have begun.
    std::vector<std::string> played() const;

    std::function<void(const Session&)> afterStep;

private:
    engine::World& world_;
    engine::MouseFingers mouse_;
    decltype(engine::Log::sink) outerSink_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::map<std::string, int, std::less<>> playedBefore_;
};

}  // namespace playtest
