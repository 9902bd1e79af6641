#pragma once

#include <chrono>

namespace host {

/// Keeps the fixed steps in time with the clock, whether the display holds frames back or not.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the game falls behind the clock, rather than jump ahead unseen.
    static constexpr int kMostSteps = 10;

    explicit FramePacer(Clock::time_point start = Clock::now()) : due_(start) {}

    /// Sleeps until the next frame is due, and returns how many steps to run before drawing it.
    int awaitFrame(int framesPerSecond);

    // The two halves of that, without the clock.
    Clock::time_point frameDue(int framesPerSecond) const;
    int takeSteps(Clock::time_point now);

private:
    Clock::time_point due_;  ///< Of the next step.
};

}  // namespace host
