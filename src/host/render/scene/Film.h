#pragma once

#include <optional>
#include <vector>

#include "host/render/scene/Cover.h"
#include "host/render/scene/Plate.h"

namespace host {

/// Anti-aliasing. Multisampling would double the cost of a frame on a software rasteriser, which then
/// shades hidden pixels too. So while the camera rests, each frame is drawn a part of a pixel aside and
/// the last four are averaged; while it moves, the edges of the one frame are smoothed.
class Film {
public:
    static constexpr int kSamples = 4;

    Film();

    /// Forgets the earlier frames: they show another view.
    void cut() { exposed_ = 0; }
    /// Directs drawing to the next frame, and returns by how much of the viewport to shift it.
    engine::Vec2 expose(int width, int height);
    /// Draws the result into the bound framebuffer, its light scaled by `brightness`; nothing before the
    /// first frame.
    void project(float brightness = 1) { projectAfter(exposed_, brightness); }
    /// The ways of projecting: after one frame, which is smoothed, and after more, which are averaged.
    static constexpr int kWays = 2;
    /// Draws as `project` does in that way, so that it does not wait for its shader when first shown.
    void rehearse(int way);

private:
    void projectAfter(long exposed, float brightness);
    const Plate& earlier(int frames) const;

    std::optional<gl::Renderbuffer> depth_;
    std::vector<Plate> plates_;
    int newest_ = 0;
    long exposed_ = 0;  ///< Since the last cut.
    Cover smoothing_, averaging_;
};

}  // namespace host
