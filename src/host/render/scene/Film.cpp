#include "host/render/scene/Film.h"

namespace host {

namespace {

/// Every OpenGL ES 3 driver offers so many.
constexpr int kSamples = 4;

constexpr std::string_view kOverlayGlsl = R"(
    in vec2 vScreen;
    uniform sampler2D uPicture;
    out vec4 oColor;
    void main() { oColor = texture(uPicture, vScreen * 0.5 + 0.5); }
)";

}  // namespace

Film::Storage::Storage(int width, int height)
    : picture(width, height, GL_RGBA8),
      color(width, height, GL_RGBA8, kSamples),
      depth(width, height, GL_DEPTH_COMPONENT24, kSamples) {
    samples.attach(GL_COLOR_ATTACHMENT0, color);
    samples.attach(GL_DEPTH_ATTACHMENT, depth);
    resolved.attach(GL_COLOR_ATTACHMENT0, picture);
}

Film::Film() : overlay_(kCoverVertexGlsl, kOverlayGlsl) {}

void Film::load(Viewport viewport) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    if (!storage_ || viewport.width != viewport_.width || viewport.height != viewport_.height) {
        storage_.emplace(viewport.width, viewport.height);
    }
    viewport_ = viewport;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void Film::bind() const {
    storage_->samples.bind();
    glViewport(0, 0, viewport_.width, viewport_.height);
}

void Film::resolve() {
    const auto [x, y, width, height] = viewport_;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    storage_->samples.bind(GL_READ_FRAMEBUFFER);
    storage_->resolved.bind(GL_DRAW_FRAMEBUFFER);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    viewport_.use();
}

void Film::copyToTarget() {
    resolve();
    const auto [x, y, width, height] = viewport_;
    storage_->resolved.bind(GL_READ_FRAMEBUFFER);
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
}

void Film::layOverTarget() {
    resolve();
    overlay_.use();
    storage_->picture.bind();
    noVertices_.bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
}

}  // namespace host
