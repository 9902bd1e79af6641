/*
 * Starts the video system, then opens the window, then makes its OpenGL ES context, and closes
 * them in reverse, as the order of the members demands. Positions go from the desktop's units to
 * real pixels and on to the logical screen. Helpers are further contexts that share the window's
 * objects: the window's thread makes them, and another thread takes one with `makeCurrent` and
 * gives it up with `release`.
 */
#include "host/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "host/HostError.h"

namespace host {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
/// Beyond three, the compilers of a software rasteriser only slow each other down.
constexpr int kMostHelpers = 3;

[[noreturn]] void fail(const std::string& problem) { throw HostError(problem + " (" + SDL_GetError() + ")"); }

/// Left to itself, SDL would fall back on a driver that shows nothing. Wayland's library complains
/// aloud when it is tried outside a session. SDL_VIDEODRIVER overrides this choice.
const char* visibleDrivers() { return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm"; }

// The attributes come first, since SDL chooses the window's pixel format by them. A failure gives
// null, which the constructor of `Window` catches with its check of the context.
SDL_Window* open(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn in buffers of its own.

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    // This kind of fullscreen keeps the desktop's own resolution, so the width and height asked
    // for do not change the display's mode.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags);
}

}  // namespace

Window::Video::Video(bool hidden) {
    if (hidden) {
        // Only the override priority wins over SDL_VIDEODRIVER in the environment, which could
        // otherwise ask for a real display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads its events, so Ctrl+C must kill.
    } else {
        // Clears the override that an earlier hidden window may have left; a hint of normal
        // priority could not replace it.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
    }
    // By default SDL asks an X11 window manager to stop compositing for its windows; "0" turns
    // that off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : video_(options.hidden),
      window_(open(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // A missing window leaves the context null too, so this one check covers both. When it throws,
    // the members built so far are still destroyed, the video system last.
    if (!context_) fail("the graphics driver does not offer OpenGL ES 3");
    if (options.hidden) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
}

Viewport Window::surface() const {
    Viewport whole;
    SDL_GL_GetDrawableSize(window_.get(), &whole.width, &whole.height);
    return whole;
}

Viewport Window::viewport() const {
    const Viewport whole = surface();
    return Viewport::letterboxed(whole.width, whole.height);
}

engine::Vec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

// Flips y within the window, then scales to real pixels, which the viewport maps to the logical
// screen. In a window of 800 by 450 units and 1600 by 900 pixels, the density is 2, and (100, 50)
// becomes (200, 800) before that last step.
engine::Vec2 Window::toLogical(engine::Vec2 point) const {
    const Viewport whole = surface();
    const engine::Vec2 extent = size();
    const engine::Vec2 density = engine::Vec2(whole.width, whole.height) / extent;
    return viewport().toLogical(engine::Vec2(point.x, extent.y - point.y) * density);
}

bool Window::isHidden() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

std::vector<Window::Helper> Window::makeHelpers() const {
    std::vector<Helper> helpers;
    // The count is 0 where it is unknown, which makes this -1 and gives no helpers. Four hardware
    // threads give three helpers, and so do sixteen.
    const int spare = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    // Sharing is with whichever context is current at the time of creation, hence the need for the
    // window's own to be current here.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    for (int i = 0; i < std::min(spare, kMostHelpers); ++i) {
        void* helper = SDL_GL_CreateContext(window_.get());
        // Creating a context also makes it current, so the window's own is put back at once, for
        // the next helper to share with and for the caller to go on drawing.
        SDL_GL_MakeCurrent(window_.get(), context_.get());
        if (!helper) break;
        helpers.push_back(Helper(window_.get(), helper));
    }
    // Put back, or any context made later would share as well.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    return helpers;
}

Window::Helper::Helper(SDL_Window* window, void* context)
    : window_(window), context_(context, SDL_GL_DeleteContext) {}

void Window::Helper::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_.get()); }

void Window::Helper::release() const {
    SDL_GL_MakeCurrent(window_, nullptr);
    // SDL would otherwise leak what it keeps for a thread that it did not start.
    SDL_TLSCleanup();
}

}  // namespace host
