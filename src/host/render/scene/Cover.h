#pragma once

#include <string>
#include <string_view>

#include "host/render/gl/Draw.h"
#include "host/render/gl/Program.h"
#include "host/render/gl/VertexArray.h"

namespace host {

/// A fragment shader that is run over the whole viewport, at the greatest depth. It is given `vScreen`,
/// from 0 to 1, and writes `oColor`.
class Cover : public gl::Program {
public:
    explicit Cover(std::string_view fragment, std::string_view defines = {})
        : Program(kVertexGlsl, std::string("in vec2 vScreen; out vec4 oColor;").append(fragment), defines) {}

    /// It must be in use.
    void draw() const {
        noVertices_.bind();
        gl::drawTriangles(0, 3);
    }

private:
    static constexpr std::string_view kVertexGlsl = R"(
        out vec2 vScreen;
        void main() {
            vScreen = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
            gl_Position = vec4(vScreen * 2.0 - 1.0, 1.0, 1.0);
        }
    )";

    gl::VertexArray noVertices_;
};

}  // namespace host
