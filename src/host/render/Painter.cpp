#include "host/render/Painter.h"

#include <functional>
#include <utility>

#include "engine/scene/World.h"
#include "host/render/gl/Framebuffer.h"
#include "host/render/gl/Texture.h"
#include "host/window/Window.h"

namespace host {

Painter::Painter(const Window& window, const engine::DataFolder& data)
    : window_(window),
      typesetter_(data),
      scene_(typesetter_, window),
      ui_(pictures_, typesetter_, std::bind_front(&SceneRenderer::drawModel, &scene_)) {}

bool Painter::paint(const engine::World& world, std::optional<engine::Vec2> ring) {
    const Viewport viewport = window_.viewport();
    gl::Framebuffer::bindWindow();
    ui_.arrange(world, viewport);
    const bool covered = ui_.hidesScene();
    // The window is cleared only once the scene has drawn into its own pictures. A software rasteriser
    // that has a clear pending meanwhile keeps the textures and buffers deleted then, for as long as the
    // next room lasts: 30 to 40 MB by the last rooms.
    bool changed = std::exchange(covered_, covered) != covered;
    if (covered) {
        scene_.prepare(world, viewport);
    } else {
        changed |= scene_.draw(world, viewport);
    }
    changed |= ui_.compose(world, ring);
    // Pictures, patterns, glyphs and baked light may have come in since.
    const std::uint64_t writes = gl::Texture::writes();
    changed |= std::exchange(textureWrites_, writes) != writes;
    changed |= std::exchange(viewport_, viewport) != viewport;
    changed |= std::exchange(stale_, false) || everyFrame_;
    // Such as the clues of the room before.
    if (scene_.drewNewRoom()) pictures_.dropUnused();
    if (!changed) {
        ui_.discard();
        return false;
    }

    gl::Framebuffer::bindWindow();
    if (covered) {
        gl::Framebuffer::blacken();
    } else {
        scene_.show(viewport);
    }
    ui_.draw();
    pictures_.endFrame();
    typesetter_.endFrame();
    return true;
}

void Painter::drawEveryFrame(bool on) {
    everyFrame_ = on;
    scene_.drawEveryFrame(on);
}

std::string_view Painter::lastFrame() const {
    if (scene_.drewNewRoom()) return covered_ ? "covered, a new room" : "a new room";
    return covered_ ? "covered" : "in play";
}

void Painter::finish() const { glFinish(); }

Bitmap Painter::capture() const {
    gl::Framebuffer::bindWindow();
    return Bitmap::capture(window_.viewport());
}

}  // namespace host
