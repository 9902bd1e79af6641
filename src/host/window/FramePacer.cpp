#include "host/window/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/time/Step.h"

namespace host {
namespace {

constexpr auto kStep = std::chrono::duration_cast<FramePacer::Clock::duration>(
    std::chrono::duration<double>(engine::kStepSeconds));

}  // namespace

int FramePacer::awaitFrame(int framesPerSecond) {
    std::this_thread::sleep_until(frameDue(framesPerSecond));
    return takeSteps(Clock::now());
}

FramePacer::Clock::time_point FramePacer::frameDue(int framesPerSecond) const {
    const auto frame =
        framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond : kStep;
    // A frame of several steps must wait until takeSteps will grant them all.
    return frame > kStep ? due_ + frame : due_;
}

int FramePacer::takeSteps(Clock::time_point now) {
    // A step is left owing for half a step longer than it need be. Otherwise the jitter of a display
    // that runs at the same rate would keep giving one frame two steps, and the next none.
    const auto steps = std::max<Clock::rep>(1, (now - due_ + kStep / 2) / kStep);
    if (steps > kMostSteps) {
        due_ = now;
        return kMostSteps;
    }
    due_ += steps * kStep;
    return static_cast<int>(steps);
}

}  // namespace host
