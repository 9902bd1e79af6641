#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace host {

/// Times the gaps between shown frames, as the player feels them, to find hitches and what made them.
class FrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// A gap longer than this is a hitch that the player sees.
    static constexpr double kHitchMs = 100;

    /// Marks the start of the steps and of the drawing of a frame; both are optional.
    void stepping(Clock::time_point now = Clock::now()) { stepping_ = now; }
    void drawing(Clock::time_point now = Clock::now()) { drawing_ = now; }
    /// Call as each frame is shown; returns the gap since the last one in milliseconds, 0 for the first.
    double shown(Clock::time_point now = Clock::now());

    /// "A frame came X ms after the last (steps S ms, drawing D ms), in SCENE, WHAT", of the last frame.
    std::string hitchLine(std::string_view scene, std::string_view what) const;
    /// "N frames, longest X ms, H over 100 ms".
    std::string summary() const;

private:
    Clock::time_point last_, stepping_, drawing_;
    double gapMs_ = 0, stepsMs_ = 0, drawingMs_ = 0;
    double longestMs_ = 0;
    int frames_ = 0;
    int hitches_ = 0;
};

}  // namespace host
