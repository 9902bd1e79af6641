#pragma once

#include <atomic>
#include <span>
#include <thread>
#include <vector>

#include "host/render/gl/DrawState.h"
#include "host/window/Window.h"

namespace host {

/// Has the helpers make stand-ins of draws, side by side and in the background, so that the driver
/// compiles their shaders before the window's context asks for them: in the time of the slowest
/// program rather than of them all, and while the window goes on showing frames. Draws to the window
/// itself are left out, as it is being shown meanwhile.
///
/// Until it is done, nothing may change or draw with the programs and textures of the draws.
class Understudies {
public:
    /// Starts at once. Without helpers, or draws, it is done at once, and has compiled nothing.
    Understudies(std::span<const Window::Helper> helpers, std::vector<gl::DrawState> draws);
    Understudies(const Understudies&) = delete;
    Understudies& operator=(const Understudies&) = delete;
    /// Waits for it to be done.
    ~Understudies() = default;

    bool done() const { return working_ == 0; }

private:
    void work(const Window::Helper& helper);

    std::vector<std::vector<gl::DrawState>> programs_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<int> working_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace host
