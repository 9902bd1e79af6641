#include "host/render/ui/UiBatch.h"

#include "engine/math/Screen.h"
#include "host/render/gl/Draw.h"
#include "host/render/gl/Framebuffer.h"
#include "host/render/ui/UiShaders.h"

namespace host {

UiBatch::UiBatch() {
    layout_.attach(buffer_, sizeof(UiVertex),
                   {{0, 2, offsetof(UiVertex, position)},
                    {1, 2, offsetof(UiVertex, uv)},
                    {2, 2, offsetof(UiVertex, local)},
                    {3, 4, offsetof(UiVertex, color)},
                    {4, 4, offsetof(UiVertex, borderColor)},
                    {5, 4, offsetof(UiVertex, shape)}});
    glBindVertexArray(0);
}

void UiBatch::add(Brush brush, const std::array<UiVertex, 4>& corners) {
    if (runs_.empty() || runs_.back().brush != brush) runs_.push_back({brush});
    for (int corner : {0, 1, 2, 2, 1, 3}) vertices_.push_back(corners[corner]);
    runs_.back().count += 6;
}

void UiBatch::flush(Viewport viewport) {
    if (runs_.empty()) return;
    gl::Framebuffer::bindWindow();
    viewport.use();
    for (GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    layout_.bind();
    buffer_.fill(vertices_, GL_STREAM_DRAW);

    int first = 0;
    for (const auto& [brush, count] : runs_) {
        programFor(brush.effects).use();
        if (brush.texture) brush.texture->bind();
        gl::drawTriangles(first, count);
        first += count;
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    vertices_.clear();
    runs_.clear();
}

const gl::Program& UiBatch::programFor(unsigned effects) {
    if (const auto known = programs_.find(effects); known != programs_.end()) return known->second;

    constexpr std::pair<Brush::Effect, const char*> kNames[] = {{Brush::kDither, "DITHER"},
                                                                {Brush::kPicture, "PICTURE"},
                                                                {Brush::kEdge, "EDGE"},
                                                                {Brush::kShadow, "SHADOW"},
                                                                {Brush::kGlyph, "GLYPH"}};
    std::string defines;
    for (const auto& [effect, name] : kNames) {
        if (effects & effect) defines.append("#define ").append(name).append("\n");
    }
    const gl::Program& program =
        programs_.try_emplace(effects, kUiVertexShader, kUiFragmentShader, defines).first->second;
    program.use();
    program.set("uScreen", engine::Vec2(engine::kScreenWidth, engine::kScreenHeight));
    return program;
}

}  // namespace host
