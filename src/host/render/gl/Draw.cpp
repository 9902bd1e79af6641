/*
 * Sends triangle draws to OpenGL, or keeps their state instead while a recording lives on the
 * calling thread. Both draw functions ask keeps first, which finds the recording through a
 * thread-local pointer.
 */
#include "host/render/gl/Draw.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace host::gl {
namespace {

thread_local DrawRecording* recording = nullptr;

}  // namespace

void drawTriangles(GLint first, GLsizei count) {
    if (!DrawRecording::keeps(false)) glDrawArrays(GL_TRIANGLES, first, count);
}

void drawIndexedTriangles(GLsizei count, std::size_t firstIndex) {
    if (DrawRecording::keeps(true)) return;
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

// Recordings nest: the newest takes the draws and its destructor puts the outer one back, so they
// must end in reverse order.
DrawRecording::DrawRecording() : outer_(std::exchange(recording, this)) {}

DrawRecording::~DrawRecording() { recording = outer_; }

std::vector<DrawState> DrawRecording::take() {
    // Sorting brings equal states together, as unique drops only neighbours.
    std::vector<DrawState> draws = std::exchange(draws_, {});
    std::ranges::sort(draws);
    const auto repeated = std::ranges::unique(draws);
    draws.erase(repeated.begin(), repeated.end());
    return draws;
}

bool DrawRecording::keeps(bool indexed) {
    if (!recording) return false;
    if (std::optional<DrawState> state = DrawState::current(indexed))
        recording->draws_.push_back(std::move(*state));
    return true;
}

}  // namespace host::gl
