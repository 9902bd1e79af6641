#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "host/render/gl/DrawState.h"
#include "host/window/Window.h"

namespace host {

/// Has helper contexts make stand-ins of draws, side by side and in the background, so that the driver
/// compiles their shaders in the time of the slowest program rather than of them all, while the window
/// goes on showing frames. Draws to the window itself are left out, as it is being shown meanwhile.
///
/// What a helper compiles goes with its context, but the driver keeps it in its shader cache, from
/// which the window's context then takes it quickly. So until this is destroyed, the window may not
/// draw with the programs of the draws, nor change their textures.
class Understudies {
public:
    /// Starts at once. Without helpers or draws it is done at once, and has compiled nothing.
    Understudies(std::vector<Window::Helper> helpers, std::vector<gl::DrawState> draws);
    Understudies(const Understudies&) = delete;
    Understudies& operator=(const Understudies&) = delete;
    /// Waits for it to be done, and closes the helpers' contexts, so that they hold nothing more.
    ~Understudies() = default;

    bool done() const { return working_ == 0; }

private:
    void work(const Window::Helper& helper);

    std::vector<Window::Helper> helpers_;
    std::vector<std::vector<gl::DrawState>> programs_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<int> working_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace host
