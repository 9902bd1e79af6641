/*
 * Records the inputs of a frame in a look whose lists are refilled in place, so that the renderer
 * can compare it with the previous look and pass over an equal frame.
 */
#include "host/render/SceneLook.h"

#include "engine/scene/World.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Projector.h"
#include "host/render/SceneParts.h"
#include "host/render/gl/Texture.h"

namespace host {

using engine::Material;
using engine::World;

void takeLook(SceneLook& look, const World& world, const Stage& stage, std::span<const Shot> shots,
              const Lighting& lighting, Cards& cards) {
    look.lighting = lighting;
    look.shadows = world.environment().realTimeShadows;
    look.textureWrites = gl::Texture::writes();

    look.sights.clear();
    for (const Shot& shot : shots) look.sights.push_back({shot.view.toClip, shot.view.eye, shot.layers});

    look.stage = stage.revision();
    // Copied in place, so that their names keep their room.
    std::size_t copied = 0;
    const auto copy = [&](const Material* material) {
        // With three entries held and five materials now, three are overwritten and two appended;
        // with two materials now, the resize below cuts the third entry.
        if (copied == look.materials.size()) look.materials.emplace_back();
        look.materials[copied].first = material;
        look.materials[copied++].second = *material;
    };
    for (const Material* material : stage.materials()) copy(material);
    if (const engine::SharedMaterial& sky = world.environment().sky) copy(sky.get());
    look.materials.resize(copied);

    look.beams.clear();
    world.forEachLive<engine::Projector>([&](const engine::Projector& projector) {
        // The projector and caster are compared as addresses and not read through, so a look may
        // outlive them.
        look.beams.push_back({&projector, projector.object().matrix(), projector.angle, projector.width,
                              projector.range, projector.color, projector.caster.get()});
    });

    // The cards are few, so they are simply made, as a frame would make them.
    look.cards.resize(shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The view is taken without the shift that drawFrame adds from the film, so that the shift
        // alone cannot make two looks differ.
        cards.begin(shots[i].view, look.lighting);
        addCards(cards, world, shots[i].layers);
        cards.look(look.cards[i]);
    }
}

}  // namespace host
