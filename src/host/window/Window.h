#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Screen.h"
#include "host/render/gl/Viewport.h"

struct SDL_Window;

namespace host {

struct WindowOptions {
    std::string title = "Thirteen Rooms";
    int width = engine::kScreenWidth;
    int height = engine::kScreenHeight;
    bool fullscreen = false;
    /// Draws to memory, and needs no display.
    bool hidden = false;
};

/// The one window, with its OpenGL ES 3 context. It must outlive everything that draws.
class Window {
public:
    /// A context for another thread, which shares the window's programs, textures and buffers.
    class Helper {
    public:
        /// On the calling thread, in place of whatever was current there.
        void makeCurrent() const;
        /// Leaves no context current on the calling thread, so that another may take this one, and frees
        /// what SDL keeps for the thread.
        void release() const;

    private:
        friend class Window;
        Helper(SDL_Window* window, void* context);

        SDL_Window* window_;
        std::unique_ptr<void, void (*)(void*)> context_;
    };

    /// Throws a HostError when there is no display, or no OpenGL ES 3.
    explicit Window(const WindowOptions& options = {});

    /// All of its real pixels; on a dense display there are more of them than the desktop counts.
    Viewport surface() const;
    /// The real pixels that show the logical screen.
    Viewport viewport() const;

    /// The size in the desktop's units, in which it reports the mouse.
    engine::Vec2 size() const;
    /// The logical pixel under a point that the desktop reports, which has y downwards.
    engine::Vec2 toLogical(engine::Vec2 point) const;

    /// Minimised or hidden, so that nothing drawn would be seen.
    bool isHidden() const;

    /// Shows what has been drawn; this waits for the display where the driver allows.
    void present();

    /// One for each thread that the processor has to spare, up to a few; maybe none. The window's own
    /// context must be current on the calling thread, and stays so.
    std::vector<Helper> makeHelpers() const;

private:
    struct Video {
        explicit Video(bool hidden);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace host
