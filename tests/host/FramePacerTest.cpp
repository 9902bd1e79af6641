/*
 * Drives the pacer with an imitated clock and counts the steps it hands to each frame. A helper
 * plays ten seconds of frames without sleeping, moving the time on by the work and the wait for
 * the display. The tests then look at the total of steps, at their evenness and at what follows a
 * long stall.
 */
#include "host/window/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace host {
namespace {

using namespace std::chrono_literals;
using Duration = FramePacer::Clock::duration;

/// The steps of each frame in ten seconds. Drawing takes `work`, then waits for the display if it has a
/// `refresh`, and ends a little late every other time.
std::vector<int> stepsOfFrames(Duration work, Duration refresh, int rate = 60, Duration start = {}) {
    FramePacer::Clock::time_point now(start);
    FramePacer pacer(now);
    std::vector<int> frames;
    while (now.time_since_epoch() < 10s) {
        // A frame that is already late starts at once, and an early one waits until the pacer
        // calls it due.
        now = std::max(now, pacer.frameDue(rate));
        frames.push_back(pacer.takeSteps(now));
        now += work;
        // Goes on to the next multiple of the refresh, so 5 ms of work with a refresh of 20 ms
        // ends at 20. The odd frames then come 1 ms late.
        if (refresh > 0s) now += refresh - now.time_since_epoch() % refresh + frames.size() % 2 * 1ms;
    }
    return frames;
}

TEST(FramePacer, RunsSixtyStepsASecondOnAnyMachine) {
    const struct {
        Duration work, refresh;
        int rate, frames;
    } cases[] = {
        {1ms, 0ms, 60, 600},  {1ms, 6944us, 60, 600}, {5ms, 20ms, 60, 500},
        {40ms, 0ms, 60, 250}, {0ms, 0ms, 10, 100},
    };
    for (const auto& [work, refresh, rate, count] : cases) {
        const std::vector<int> frames = stepsOfFrames(work, refresh, rate);
        EXPECT_NEAR(frames.size(), count, 2);
        EXPECT_NEAR(std::accumulate(frames.begin(), frames.end(), 0), 600, 6) << count << " frames";
    }
}

TEST(FramePacer, GivesEachFrameOneStepOnASixtyHertzDisplayWhateverItsPhase) {
    // The starting times cover a whole refresh in half milliseconds, so some lie right where a
    // step falls due. There a late millisecond could give 0 steps and then 2.
    for (Duration start = 0ms; start < 17ms; start += 500us) {
        const std::vector<int> frames = stepsOfFrames(5ms, 16'666'667ns, 60, start);
        EXPECT_LE(std::ssize(frames) - std::ranges::count(frames, 1), 1);
    }
}

TEST(FramePacer, DoesNotRaceToMakeUpForAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // Five seconds would be 300 steps. What exceeds the limit is dropped, not owed, so the frame
    // 17 ms later gets a single step.
    EXPECT_EQ(pacer.takeSteps(start + 5s), FramePacer::kMostSteps);
    EXPECT_EQ(pacer.takeSteps(start + 5s + 17ms), 1);
}

}  // namespace
}  // namespace host
