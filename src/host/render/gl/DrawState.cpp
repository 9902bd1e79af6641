#include "host/render/gl/DrawState.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace host::gl {
namespace {

/// Room for the furthest input that a stand-in reads: of the third vertex, in the widest layout.
constexpr std::size_t kZeroBytes = 4096;
// Four components of four bytes, 16 in all. StandIn::draw adds this to the strides to bound the
// last byte read.
constexpr std::size_t kWidestInput = 4 * sizeof(float);
constexpr GLsizei kFrameSide = 4;

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint input(GLuint location, GLenum name) {
    GLint value = 0;
    glGetVertexAttribiv(location, name, &value);
    return value;
}

GLint attached(GLenum point, GLenum name) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, name, &value);
    return value;
}

/// The sized format of a texture attached there, told by the sizes of its channels: ours are few.
std::optional<GLenum> textureFormat(GLenum point) {
    const auto size = [&](GLenum channel) { return attached(point, channel); };
    const bool floating = attached(point, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE) == GL_FLOAT;
    if (point == GL_DEPTH_ATTACHMENT) {
        switch (size(GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE)) {
            case 16: return GL_DEPTH_COMPONENT16;
            case 24: return GL_DEPTH_COMPONENT24;
            // A fixed-point depth of 32 bits gives nothing, so a draw to it is not recorded.
            case 32: return floating ? std::optional<GLenum>(GL_DEPTH_COMPONENT32F) : std::nullopt;
            default: return std::nullopt;
        }
    }
    const bool srgb = attached(point, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) == GL_SRGB;
    const auto sizes =
        std::tuple(size(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE), size(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE),
                   size(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE), size(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE));
    // The sizes are the same with and without sRGB, so only the encoding tells these two formats
    // apart.
    if (sizes == std::tuple(8, 8, 8, 8)) return srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    if (sizes == std::tuple(8, 0, 0, 0)) return GL_R8;
    if (sizes == std::tuple(16, 0, 0, 0) && floating) return GL_R16F;
    return std::nullopt;
}

/// Of what is attached there: its sized format, and into how many samples a pixel is split.
std::optional<std::pair<GLenum, GLint>> attachment(GLenum point) {
    switch (attached(point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE)) {
        // Having nothing attached is a proper answer, kept apart from nullopt, which means a
        // format unknown here and drops the whole draw.
        case GL_NONE: return std::pair(GL_NONE, 0);
        case GL_TEXTURE: {
            const std::optional<GLenum> format = textureFormat(point);
            if (!format) return std::nullopt;
            return std::pair(*format, 0);
        }
        case GL_RENDERBUFFER: {
            // Format and samples can be asked only of the bound renderbuffer, so this one is bound
            // for the questions and the former binding is put back after.
            const GLint bound = integer(GL_RENDERBUFFER_BINDING);
            glBindRenderbuffer(GL_RENDERBUFFER, attached(point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME));
            GLint format = 0, samples = 0;
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
            glBindRenderbuffer(GL_RENDERBUFFER, bound);
            return std::pair(static_cast<GLenum>(format), samples);
        }
        default: return std::nullopt;
    }
}

std::optional<DrawState::Target> currentTarget() {
    // Framebuffer 0 has no GL_COLOR_ATTACHMENT0 to ask about, so the window is told apart before
    // any attachment is queried.
    if (integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0) return DrawState::Target{};
    const auto color = attachment(GL_COLOR_ATTACHMENT0);
    const auto depth = attachment(GL_DEPTH_ATTACHMENT);
    if (!color || !depth) return std::nullopt;
    return DrawState::Target{.window = false,
                             .color = color->first,
                             .depth = depth->first,
                             .samples = std::max(color->second, depth->second)};
}

std::vector<DrawState::Input> currentInputs() {
    std::vector<DrawState::Input> inputs;
    const auto count = static_cast<GLuint>(integer(GL_MAX_VERTEX_ATTRIBS));
    for (GLuint location = 0; location < count; ++location) {
        // A disabled location reads one constant value rather than a buffer, so it has no layout
        // to keep.
        if (!input(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED)) continue;
        void* pointer = nullptr;
        glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        const GLsizei stride = input(location, GL_VERTEX_ATTRIB_ARRAY_STRIDE);
        // With a buffer bound, the pointer is a byte offset into it. Only the place within a
        // vertex is kept, so that draws from different parts of a buffer compare equal: stride 32
        // and offset 76 leave 76 % 32 = 12. A stride of 0, which means tightly packed, would
        // divide by zero and gets offset 0.
        const auto offset = reinterpret_cast<std::uintptr_t>(pointer);
        inputs.push_back({location, input(location, GL_VERTEX_ATTRIB_ARRAY_SIZE),
                          static_cast<GLenum>(input(location, GL_VERTEX_ATTRIB_ARRAY_TYPE)),
                          input(location, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED),
                          input(location, GL_VERTEX_ATTRIB_ARRAY_INTEGER), stride,
                          stride > 0 ? static_cast<GLsizei>(offset % stride) : 0});
    }
    return inputs;
}

void turn(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

std::optional<DrawState> DrawState::current(bool indexed) {
    const std::optional<Target> target = currentTarget();
    if (!target) return std::nullopt;
    DrawState state{.program = static_cast<GLuint>(integer(GL_CURRENT_PROGRAM)),
                    .indexed = indexed,
                    .inputs = currentInputs(),
                    .target = *target};

    // The 2D binding is asked of the active unit, so the loop must switch units, and the caller's
    // choice is restored after it.
    const GLint active = integer(GL_ACTIVE_TEXTURE);
    for (int unit = 0; unit < kUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        state.textures[unit] = static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D));
    }
    glActiveTexture(active);

    state.blend = glIsEnabled(GL_BLEND);
    // StandIn::draw relies on this order: entries 0 to 3 go to glBlendFuncSeparate, 4 and 5 to
    // glBlendEquationSeparate.
    int i = 0;
    for (GLenum name : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
                        GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) {
        state.blending[i++] = integer(name);
    }
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    state.depthFunction = integer(GL_DEPTH_FUNC);
    state.depthWrite = integer(GL_DEPTH_WRITEMASK);
    state.culling = glIsEnabled(GL_CULL_FACE);
    state.culledFaces = integer(GL_CULL_FACE_MODE);
    state.frontFace = integer(GL_FRONT_FACE);
    state.depthOffset = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    glGetIntegerv(GL_COLOR_WRITEMASK, state.colorMask.data());
    return state;
}

// Renderbuffers stand in for textures too, since a target records only formats and samples. A part
// that the target lacks stays unattached.
StandIn::Frame::Frame(const DrawState::Target& target) {
    if (target.color != GL_NONE) {
        color.emplace(kFrameSide, kFrameSide, target.color, target.samples);
        framebuffer.attach(GL_COLOR_ATTACHMENT0, *color);
    }
    if (target.depth != GL_NONE) {
        depth.emplace(kFrameSide, kFrameSide, target.depth, target.samples);
        framebuffer.attach(GL_DEPTH_ATTACHMENT, *depth);
    }
}

StandIn::StandIn() {
    const std::vector<std::uint8_t> zeros(kZeroBytes);
    // The index buffer binding belongs to the bound vertex array, so the array must be bound
    // before it. Binding the array again in draw then brings the indices back.
    layout_.bind();
    zeros_.fill(zeros);
    // Every index is 0 too, so an indexed draw reads the first vertex thrice.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, zeros_.id());
}

void StandIn::disableInputs() {
    const auto count = static_cast<GLuint>(integer(GL_MAX_VERTEX_ATTRIBS));
    for (GLuint location = 0; location < count; ++location) glDisableVertexAttribArray(location);
}

void StandIn::bindTarget(const DrawState::Target& target) {
    if (target.window) {
        Framebuffer::bindWindow();
        return;
    }
    // A frame is built only for a target not met before; later draws to an equal target reuse it.
    frames_.try_emplace(target, target).first->second.framebuffer.bind();
}

void StandIn::draw(const DrawState& state) {
    for (const DrawState::Input& input : state.inputs) {
        // The third vertex starts at twice the stride and the offset lies within one more, so
        // reads end by three strides plus 16 bytes. A stride of 1360 just fits, as 4080 + 16 =
        // 4096; with 1361 the state is skipped before anything is changed.
        if (3 * static_cast<std::size_t>(input.stride) + kWidestInput > kZeroBytes) return;
    }
    bindTarget(state.target);
    glViewport(0, 0, kFrameSide, kFrameSide);
    // Limits writing to one corner pixel, which matters most when the target is the window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);

    turn(GL_BLEND, state.blend);
    const auto& blending = state.blending;
    glBlendFuncSeparate(blending[0], blending[1], blending[2], blending[3]);
    glBlendEquationSeparate(blending[4], blending[5]);
    turn(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(state.depthFunction);
    glDepthMask(static_cast<GLboolean>(state.depthWrite));
    turn(GL_CULL_FACE, state.culling);
    glCullFace(state.culledFaces);
    glFrontFace(state.frontFace);
    turn(GL_POLYGON_OFFSET_FILL, state.depthOffset);
    const auto& mask = state.colorMask;
    glColorMask(mask[0], mask[1], mask[2], mask[3]);

    for (int unit = 0; unit < DrawState::kUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, state.textures[unit]);
    }
    glActiveTexture(GL_TEXTURE0);

    layout_.bind();
    // glVertexAttribPointer takes the buffer bound at the time of the call, so the zeros must be
    // bound before the inputs are set.
    zeros_.bind();
    disableInputs();
    for (const DrawState::Input& input : state.inputs) {
        glEnableVertexAttribArray(input.location);
        const auto* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(input.offset));
        // Whole numbers need the call with the I, which keeps them integers for the shader; the
        // other one turns them into floats.
        if (input.whole) {
            glVertexAttribIPointer(input.location, input.count, input.type, input.stride, offset);
        } else {
            glVertexAttribPointer(input.location, input.count, input.type,
                                  static_cast<GLboolean>(input.normalized), input.stride, offset);
        }
    }

    glUseProgram(state.program);
    if (state.indexed) {
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

}  // namespace host::gl
