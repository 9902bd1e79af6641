#pragma once

#include <optional>

#include "host/render/gl/Framebuffer.h"
#include "host/render/gl/Program.h"
#include "host/render/gl/VertexArray.h"
#include "host/render/gl/Viewport.h"

namespace host {

/// One triangle that covers the viewport at the greatest depth. Gives `vScreen`, from -1 to 1.
inline constexpr std::string_view kCoverVertexGlsl = R"(
    out vec2 vScreen;
    void main() {
        vScreen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
        gl_Position = vec4(vScreen, 1.0, 1.0);
    }
)";

/// An anti-aliased picture with depth, which is drawn aside and then handed to the real target.
class Film {
public:
    Film();

    /// Remembers the bound framebuffer as the target. Until `bind`, others may be drawn to.
    void load(Viewport viewport);
    void bind() const;

    // Each leaves the target bound.
    void copyToTarget();
    void layOverTarget();

private:
    struct Storage {
        Storage(int width, int height);

        gl::Texture picture;
        gl::Renderbuffer color, depth;
        gl::Framebuffer samples, resolved;
    };

    void resolve();

    std::optional<Storage> storage_;
    Viewport viewport_;
    GLint target_ = 0;
    gl::Program overlay_;
    gl::VertexArray noVertices_;
};

}  // namespace host
