/*
 * Stands between the game and the test for the length of one run. The constructor replaces the log
 * sink with one that keeps lines and errors, and the destructor puts the former sink back, so the
 * world must outlive the Session. The sink only stores an error; step throws it once the world has
 * finished that step.
 */
#include "playtest/play/Session.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/sound/Listener.h"
#include "playtest/Failure.h"

namespace playtest {

Session::Session(engine::World& world)
    : world_(world), mouse_(world.input()), outerSink_(world.services().log.sink) {
    world.services().log.sink = [this](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) {
            errors_.emplace_back(line);
        } else {
            lines_.emplace_back(line);
            outerSink_(level, line);
        }
    };
}

Session::~Session() { world_.services().log.sink = outerSink_; }

void Session::step(engine::Steps count) {
    for (; count > 0; --count) {
        world_.step();
        // The list is emptied as it is read, so one error does not fail the next step as well.
        if (!errors_.empty()) fail("the game logged an error: {}", std::exchange(errors_, {}).front());
        if (afterStep) afterStep(*this);
    }
}

bool Session::waitUntil(const std::function<bool()>& condition, float seconds, int stride) {
    // With a stride above 1 the last round can run past this end.
    const engine::Steps end = world_.steps() + engine::stepsFor(seconds);
    while (!condition()) {
        if (world_.steps() >= end) return false;
        step(stride);
    }
    return true;
}

void Session::forgetThePast() {
    lines_.clear();
    playedBefore_ = world_.listener().timesPlayed;
}

bool Session::logged(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> Session::played() const {
    std::vector<std::string> sounds;
    for (const auto& [name, times] : world_.listener().timesPlayed) {
        const auto before = playedBefore_.find(name);
        // Counts are compared, not just names, so a sound played before is listed again once it
        // starts anew.
        if (before == playedBefore_.end() || times > before->second) sounds.push_back(name);
    }
    return sounds;
}

}  // namespace playtest
