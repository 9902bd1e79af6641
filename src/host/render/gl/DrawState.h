#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <vector>

#include "host/render/gl/Buffer.h"
#include "host/render/gl/Framebuffer.h"
#include "host/render/gl/VertexArray.h"

namespace host::gl {

/// Of one draw, all that a driver may compile its shaders anew for: the program, how vertices are read,
/// the texture on each unit, the tests and blending, and the formats drawn to. Neither the vertices nor
/// the numbers given to the shaders count. So a stand-in draw in this state, on another context that
/// shares the programs and textures, compiles all that the draw itself would. As the textures are the
/// same objects, they are read as they are set by the time of the stand-in.
struct DrawState {
    static constexpr int kUnits = 8;

    struct Input {
        GLuint location;
        GLint count;
        GLenum type;
        GLint normalized;
        GLint whole;  ///< Read as whole numbers.
        GLsizei stride;
        GLsizei offset;  ///< Within a vertex.

        auto operator<=>(const Input&) const = default;
    };

    /// What is drawn to: the window's own pictures, or attachments of these sized formats.
    struct Target {
        bool window = true;
        GLenum color = GL_NONE;
        GLenum depth = GL_NONE;
        GLint samples = 0;

        auto operator<=>(const Target&) const = default;
    };

    /// Of the current context, about to draw; nothing where it draws to a format unknown here.
    static std::optional<DrawState> current(bool indexed);

    GLuint program = 0;
    bool indexed = false;
    std::vector<Input> inputs;
    std::array<GLuint, kUnits> textures{};
    bool blend = false;
    /// The factors for colour and for alpha, from and to, then the two equations.
    std::array<GLint, 6> blending{};
    bool depthTest = false;
    GLint depthFunction = GL_LESS;
    GLint depthWrite = GL_TRUE;
    bool culling = false;
    GLint culledFaces = GL_BACK;
    GLint frontFace = GL_CCW;
    bool depthOffset = false;
    std::array<GLint, 4> colorMask{};
    Target target;

    auto operator<=>(const DrawState&) const = default;
};

/// Makes stand-in draws on the current context: three vertices at one point, into one pixel of a
/// framebuffer of its own. It belongs to that context, and must be destroyed while that is current.
class StandIn {
public:
    StandIn();

    void draw(const DrawState& state);

private:
    struct Frame {
        explicit Frame(const DrawState::Target& target);

        Framebuffer framebuffer;
        std::optional<Renderbuffer> color, depth;
    };

    void bindTarget(const DrawState::Target& target);
    void disableInputs();

    VertexArray layout_;
    Buffer zeros_;
    std::map<DrawState::Target, Frame> frames_;
};

}  // namespace host::gl
