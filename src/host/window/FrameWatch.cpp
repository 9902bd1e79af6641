/*
 * Turns the marks of a frame's steps, drawing and showing into the gap since the last frame and
 * its two parts, and keeps totals for the summary. The marks must come in that order; one that was
 * not made in this frame leaves its part at 0.
 */
#include "host/window/FrameWatch.h"

#include <fmt/format.h>
#include <algorithm>

namespace host {
namespace {

double milliseconds(FrameWatch::Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

double FrameWatch::shown(Clock::time_point now) {
    gapMs_ = frames_++ == 0 ? 0 : milliseconds(now - last_);
    // Must come before `last_` moves on: a mark no later than the last shown frame is an old one.
    // With that frame at 0, steps at 5 and drawing at 25 ms, the steps took 20 ms.
    stepsMs_ = stepping_ > last_ && drawing_ > stepping_ ? milliseconds(drawing_ - stepping_) : 0;
    drawingMs_ = drawing_ > last_ ? milliseconds(now - drawing_) : 0;
    last_ = now;
    longestMs_ = std::max(longestMs_, gapMs_);
    if (gapMs_ > kHitchMs) ++hitches_;
    return gapMs_;
}

std::string FrameWatch::hitchLine(std::string_view scene, std::string_view what) const {
    return fmt::format(
        "A frame came {:.0f} ms after the last (steps {:.0f} ms, drawing {:.0f} ms), in {}, {}", gapMs_,
        stepsMs_, drawingMs_, scene, what);
}

std::string FrameWatch::summary() const {
    return fmt::format("{} frames, longest {:.0f} ms, {} over {:.0f} ms", frames_, longestMs_, hitches_,
                       kHitchMs);
}

}  // namespace host
