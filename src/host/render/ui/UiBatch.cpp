/*
 * Turns quads into triangles in one vertex array and draws them as runs, each a stretch of
 * neighbours with equal brushes. The first draw that has runs uploads the whole array, so every
 * quad of a frame must be added before it. finish() draws what is left and keeps the frame for
 * changed() to compare with. Shader programs are built when a set of effects is first drawn, then
 * kept.
 */
#include "host/render/ui/UiBatch.h"

#include <utility>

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
    // A sealed run takes no more quads, even of the same brush, or they would slip beneath what is
    // drawn after it.
    if (runs_.empty() || runs_.back().brush != brush || std::exchange(sealed_, false))
        runs_.push_back({brush});
    // Two triangles that share the diagonal from corner 1 to corner 2.
    for (int corner : {0, 1, 2, 2, 1, 3}) vertices_.push_back(corners[corner]);
    runs_.back().count += 6;
}

int UiBatch::seal() {
    sealed_ = true;
    return static_cast<int>(runs_.size());
}

void UiBatch::draw(Viewport viewport, int first, int end) {
    // Set even for an empty range, because finish() goes on from here.
    runsDrawn_ = end;
    if (first == end) return;
    if (!std::exchange(uploaded_, true)) buffer_.fill(vertices_, GL_STREAM_DRAW);
    gl::Framebuffer::bindWindow();
    viewport.use();
    for (GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    glEnable(GL_BLEND);
    // Colours come multiplied by their alpha. Half-clear white is 0.5 in all four channels, and
    // over black stays 0.5; a factor of GL_SRC_ALPHA would darken it to 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    layout_.bind();

    int vertex = 0;
    // Runs store only their lengths: after runs of 12 and 6, run 2 starts at vertex 18.
    for (int run = 0; run < first; ++run) vertex += runs_[run].count;
    for (int run = first; run < end; ++run) {
        const auto& [brush, count] = runs_[run];
        programFor(brush.effects).use();
        if (brush.texture) brush.texture->bind();
        gl::drawTriangles(vertex, count);
        vertex += count;
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiBatch::finish(Viewport viewport) {
    draw(viewport, runsDrawn_, static_cast<int>(runs_.size()));
    // Swapping hands the older frame's storage to the next one, and discard() empties it.
    drawnVertices_.swap(vertices_);
    drawnRuns_.swap(runs_);
    discard();
}

void UiBatch::discard() {
    vertices_.clear();
    runs_.clear();
    sealed_ = false;
    runsDrawn_ = 0;
    uploaded_ = false;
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
    // References into a std::map outlive later insertions.
    const gl::Program& program =
        programs_.try_emplace(effects, kUiVertexShader, kUiFragmentShader, defines).first->second;
    // The screen's size never changes, so it is set just once for each program.
    program.use();
    program.set("uScreen", engine::Vec2(engine::kScreenWidth, engine::kScreenHeight));
    return program;
}

}  // namespace host
