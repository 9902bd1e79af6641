#include "host/render/Painter.h"

#include <functional>

#include "engine/scene/World.h"
#include "host/render/gl/Framebuffer.h"
#include "host/window/Window.h"

namespace host {

Painter::Painter(const Window& window, const engine::DataFolder& data)
    : window_(window),
      typesetter_(data),
      scene_(typesetter_, window),
      ui_(pictures_, typesetter_, std::bind_front(&SceneRenderer::drawModel, &scene_)) {}

void Painter::paint(const engine::World& world, std::optional<engine::Vec2> ring) {
    const Viewport viewport = window_.viewport();
    gl::Framebuffer::bindWindow();
    ui_.arrange(world, viewport);
    covered_ = ui_.hidesScene();
    // The window is cleared only once the scene has drawn into its own pictures. A software rasteriser
    // that has a clear pending meanwhile keeps the textures and buffers deleted then, for as long as the
    // next room lasts: 30 to 40 MB by the last rooms.
    if (covered_) {
        scene_.prepare(world, viewport);
        gl::Framebuffer::blacken();
    } else {
        scene_.draw(world, viewport);
    }
    ui_.draw(world, ring);
    // Such as the clues of the room before.
    if (scene_.drewNewRoom()) pictures_.dropUnused();

    pictures_.endFrame();
    typesetter_.endFrame();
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
