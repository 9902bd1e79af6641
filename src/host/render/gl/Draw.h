#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "host/render/gl/DrawState.h"

namespace host::gl {

/// Triangles of `count` vertices of the bound vertex array, from `first` on.
void drawTriangles(GLint first, GLsizei count);
/// Triangles of `count` 32-bit indices of the bound index buffer, from the one at `firstIndex` on.
void drawIndexedTriangles(GLsizei count, std::size_t firstIndex);

/// While one lives, the draws of its thread are not made but kept, each as the state in which it was
/// asked for, so that other contexts can compile their shaders beforehand. All else is done as ever.
class DrawRecording {
public:
    DrawRecording();
    DrawRecording(const DrawRecording&) = delete;
    DrawRecording& operator=(const DrawRecording&) = delete;
    ~DrawRecording();

    /// Each state once, those that no stand-in can draw left out.
    std::vector<DrawState> take();

    /// Whether a recording on this thread keeps a draw of the current state, in place of its being made.
    static bool keeps(bool indexed);

private:
    std::vector<DrawState> draws_;
    DrawRecording* outer_;
};

}  // namespace host::gl
