#pragma once

#include <memory>

#include "host/render/gl/Viewport.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace host {

class Typesetter;
class Window;

/// Draws the 3D part of a frame. Needs a current OpenGL ES 3 context for as long as it lives.
///
/// Both ways of drawing bring their own depth buffer and anti-aliasing, so the target needs neither.
/// They leave the target bound, with depth test, culling and blending off.
class SceneRenderer {
public:
    struct Stats {
        int triangles = 0;
        int draws = 0;
    };

    /// The typesetter, shared with the UI, must outlive it; its owner ends its frames. The window lends
    /// helper contexts to ready the first room.
    SceneRenderer(Typesetter& typesetter, const Window& window);
    ~SceneRenderer();

    /// Brings the picture of what the cameras see, in order of depth, up to date with the world. A frame
    /// that would look just as the last did is not drawn. Returns whether the picture may have changed.
    bool draw(const engine::World& world, Viewport viewport);
    /// Fills the viewport of the bound framebuffer with that picture, and blackens the rest of it.
    void show(Viewport viewport);
    /// Has `draw` draw each frame, even one that would look just as the last did, as for timing.
    void drawEveryFrame(bool on);
    /// Draws a tree that belongs to no world over what is there, fitted and in studio light.
    void drawModel(const engine::SceneObject& model, Viewport viewport, float turnDegrees);
    /// In place of `draw` while the scene is covered: goes on baking and painting. It draws only a new
    /// room, unseen, so that its first frame in sight has no shader to compile and no picture to load.
    void prepare(const engine::World& world, Viewport viewport);
    /// Blocks until the baked light matches the world as it stands, and has the next `draw` make at once
    /// the picture that a resting camera comes to.
    void finishBaking(const engine::World& world);

    /// Of the last call of `draw`.
    Stats stats() const;
    /// Whether a room that has come in still waits to be drawn for the first time.
    bool readying() const;
    /// Whether the last call of `draw` or `prepare` drew a room for the first time.
    bool drewNewRoom() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace host
