#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/render/SceneRenderer.h"
#include "host/render/scene/Cards.h"
#include "host/render/scene/SurfacePainter.h"

namespace host {

/// The meshes that one view sees, sorted into as few draws as their materials and lamps allow.
class MeshPass {
public:
    struct Options {
        int pixelsHigh;
        std::uint32_t layers = ~0u;
        /// Draws what is out of sight as well. The driver then compiles and loads all that a room needs
        /// while it is still fading in, and not when the player first turns round.
        bool rehearsal = false;
        /// In place of all the stage's live meshes.
        std::optional<std::span<const Prop* const>> only;
        /// In place of each mesh's own, for a rehearsal.
        const engine::Material* material = nullptr;
        /// For a rehearsal: each mesh is drawn both solid and see-through, by the shader of this many
        /// lamps, as the driver compiles each of those apart and the room may call for any later.
        int lampSlots = 0;
    };

    /// The painter must have begun with the same view and lighting.
    MeshPass(Stage& stage, SurfacePainter& painter, const View& view, const Lighting& lighting,
             Options options);

    /// The coarse one wherever the difference would be less than a pixel.
    Stage::Detail detailOf(const Prop& prop) const;

    /// Leaves blending on and the writing of depth off, for all that follows.
    void drawSolid();
    /// Together with the cards, from far to near.
    void drawTransparent(Cards& cards);

    SceneRenderer::Stats stats() const { return stats_; }

private:
    struct Item {
        const engine::Material* material;
        LampSet lamps;
        const Prop* prop;
        float distance;
    };

    struct Draw {
        const Item* item;
        Stage::Range range;
        float size = 0;  ///< Of its largest mesh.
    };

    void draw(const Draw& draw);

    Stage& stage_;
    SurfacePainter& painter_;
    const View& view_;
    float pixelAngle_;
    int lampSlots_;
    SceneRenderer::Stats stats_;
    std::vector<Item> solid_, transparent_;
    std::vector<const Prop*> glowing_;
};

}  // namespace host
