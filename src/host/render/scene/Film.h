#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/render/scene/Cover.h"
#include "host/render/scene/Plate.h"

namespace host {

/// Anti-aliasing. Multisampling would double the cost of a frame on a software rasteriser, which then
/// shades hidden pixels too. So while the camera rests, each frame is drawn a part of a pixel aside and
/// the last four are averaged; while it moves, the edges of the one frame are smoothed.
///
/// Each shift has a plate of its own. So once the frames that are averaged all show the same, a frame
/// that would show it again can be passed over: the plates already hold what it would have drawn, and
/// the next frame drawn is the one that drawing every frame would have made.
class Film {
public:
    static constexpr int kSamples = 4;

    Film();

    /// Forgets the earlier frames: they show another view.
    void cut() {
        exposed_ = 0;
        alike_ = 0;
        ++takes_;
    }
    /// Directs drawing to the next frame, and returns by how much of the viewport to shift it. `same`
    /// says that it shows just what the frame before showed.
    engine::Vec2 expose(int width, int height, bool same = false);
    /// Counts a frame that would show just what the plates hold, without drawing it. Only once `settled`.
    void pass() { ++exposed_; }
    /// Whether every frame that the picture is made of shows the same.
    bool settled() const { return alike_ >= kPlates; }
    /// Changes whenever the picture may.
    long takes() const { return takes_; }
    /// Draws the result into the bound framebuffer, its light scaled by `brightness`; nothing before the
    /// first frame.
    void project(float brightness = 1) { projectAfter(exposed_, brightness); }
    /// The ways of projecting: after one frame, which is smoothed, and after more, which are averaged.
    static constexpr int kWays = 2;
    /// Draws as `project` does in that way, so that it does not wait for its shader when first shown.
    void rehearse(int way);

private:
    /// One more than the samples: the oldest was shifted like the newest, so the two tell what has moved.
    static constexpr int kPlates = kSamples + 1;

    void projectAfter(long exposed, float brightness);
    /// Of the frame so many frames before the newest; that before the last `kSamples` is the spare.
    const Plate& earlier(int frames) const;
    /// Of the frame when so many had been exposed.
    static int shiftOf(long exposed) { return static_cast<int>((exposed % kSamples + kSamples) % kSamples); }

    std::optional<gl::Renderbuffer> depth_;
    std::vector<Plate> plates_;
    /// Which plate holds the latest frame of each shift, and which the one before that of the newest.
    std::array<int, kSamples> ofShift_{};
    int spare_ = kSamples;
    long exposed_ = 0;  ///< Since the last cut, with those passed over.
    int alike_ = 0;     ///< Of the frames drawn last, how many show the same.
    long takes_ = 0;
    Cover smoothing_, averaging_;
};

}  // namespace host
