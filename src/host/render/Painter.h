#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/render/SceneRenderer.h"
#include "host/render/gl/Bitmap.h"
#include "host/render/ui/UiRenderer.h"

namespace host {

class Window;

/// Draws whole frames: the logical screen, letterboxed at the window's real resolution.
class Painter {
public:
    Painter(const Window& window, const engine::DataFolder& data);

    /// The scene, the UI, and the ring that marks a resting finger. Returns whether it drew a frame, for
    /// Window::present to show; a frame that would look just as the last one is not drawn.
    bool paint(const engine::World& world, std::optional<engine::Vec2> ring = {});
    /// Has the next call draw, as when the window has lost what it showed.
    void invalidate() { stale_ = true; }
    /// Has each call draw everything, as for timing.
    void drawEveryFrame(bool on);

    /// Blocks until the driver has really drawn the frame, so that it can be timed.
    void finish() const;
    /// The frame just painted, without the bars beside it. Bitmap::save makes a PNG file of it.
    Bitmap capture() const;

    SceneRenderer& scene() { return scene_; }
    /// What the last frame was, for a line in the debug log: "in play", "covered", "covered, a new room".
    std::string_view lastFrame() const;

private:
    const Window& window_;
    Typesetter typesetter_;  ///< For the UI and for texts in the scene: one atlas serves both.
    SceneRenderer scene_;
    PictureCache pictures_;
    UiRenderer ui_;
    bool covered_ = false;

    // Of the last frame drawn.
    bool stale_ = true;
    bool everyFrame_ = false;
    Viewport viewport_;
    std::uint64_t textureWrites_ = 0;
};

}  // namespace host
