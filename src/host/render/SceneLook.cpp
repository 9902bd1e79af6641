#include "host/render/SceneLook.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Projector.h"
#include "host/render/SceneParts.h"
#include "host/render/gl/Texture.h"

namespace host {

using engine::Material;
using engine::World;

SceneLook lookOf(const World& world, const Stage& stage, std::span<const Shot> shots,
                 const Lighting& lighting, Cards& cards) {
    SceneLook look{.lighting = lighting,
                   .shadows = world.environment().realTimeShadows,
                   .textureWrites = gl::Texture::writes()};

    for (const Shot& shot : shots) look.sights.push_back({shot.view.toClip, shot.view.eye, shot.layers});

    std::vector<const Material*> materials;
    look.parts.reserve(stage.live().size());
    for (const Prop* prop : stage.live()) {
        const engine::Mesh& mesh = *prop->mesh;
        look.parts.push_back(
            {prop, prop->pose, mesh.tint, &prop->material(), mesh.object().layer, mesh.castsShadow});
        materials.push_back(&prop->material());
    }
    if (const engine::SharedMaterial& sky = world.environment().sky) materials.push_back(sky.get());
    std::ranges::sort(materials);
    const auto [end, _] = std::ranges::unique(materials);
    for (auto material = materials.begin(); material != end; ++material)
        look.materials.emplace_back(*material, **material);

    world.forEachLive<engine::Projector>([&](const engine::Projector& projector) {
        look.beams.push_back({&projector, projector.object().matrix(), projector.angle, projector.width,
                              projector.range, projector.color, projector.caster.get()});
    });

    // The cards are few, so they are simply made, as a frame would make them.
    for (const Shot& shot : shots) {
        cards.begin(shot.view, look.lighting);
        addCards(cards, world, shot.layers);
        look.cards.push_back(cards.look());
    }
    return look;
}

}  // namespace host
