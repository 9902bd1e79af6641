#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/visual/Picture.h"
#include "host/render/gl/PictureCache.h"
#include "host/render/text/Typesetter.h"
#include "host/render/ui/Placement.h"
#include "host/render/ui/UiBatch.h"

namespace host {

/// Draws a world's graphics and debug labels onto the window.
class UiRenderer {
public:
    /// Draws a model, turned by so many degrees, over what is in the viewport.
    using ModelDrawer = std::function<void(const engine::SceneObject&, Viewport, float)>;

    UiRenderer(PictureCache& pictures, Typesetter& typesetter, ModelDrawer drawModel);

    /// Works out what can be seen in this frame.
    void arrange(const engine::World& world, Viewport viewport);
    /// Whether an opaque graphic fills the screen, so that nothing need be drawn before the UI.
    bool hidesScene() const { return hidesScene_; }

    /// Gathers what was arranged and, on top of it, the ring that marks a resting finger. Returns whether
    /// that differs from what was drawn last.
    bool compose(const engine::World& world, std::optional<engine::Vec2> ring);
    /// Draws what was composed.
    void draw();
    /// Forgets what was composed, drawing nothing.
    void discard();

private:
    struct Shown {
        const engine::Graphic* graphic;
        Placement placement;
    };

    /// A model drawn in a UI element, between runs of the batch.
    struct Insert {
        int runsBefore;
        const engine::SceneObject* model;
        Viewport area;
        float turn;

        bool operator==(const Insert&) const = default;
    };

    bool fillsScreen(const Shown& shown);
    void add(const Shown& shown);
    void addDebugLabels(const engine::World& world);
    void addRing(engine::Vec2 center);
    const gl::Texture* textureOf(const engine::Picture& picture);
    float density() const;

    PictureCache& pictures_;
    Typesetter& typesetter_;
    ModelDrawer drawModel_;
    UiBatch batch_;

    Viewport viewport_;
    std::vector<Shown> shown_;
    std::vector<Insert> inserts_, drawnInserts_;
    bool hidesScene_ = false;
};

}  // namespace host
