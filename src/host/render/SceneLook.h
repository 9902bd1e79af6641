#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/render/scene/Cards.h"
#include "host/render/scene/Lamp.h"
#include "host/render/scene/Stage.h"

namespace engine {
class Projector;
class World;
}  // namespace engine

namespace host {

struct Shot;

/// All that a frame of the scene is drawn from: the props as the stage has followed them, which it counts
/// in its revision; the pixels of textures, which count as changed whenever any texture has been written;
/// and the rest, here. Two frames of equal looks make equal pictures, so the second need not be drawn.
///
/// It is taken from what the renderer reads, not from what scripts say they have changed: no component
/// has to tell of its changes for the picture to stay true.
struct SceneLook {
    struct Beam {
        const engine::Projector* projector;
        Mat4 pose;
        float angle, width, range;
        engine::Color color;
        const engine::SceneObject* caster;

        bool operator==(const Beam&) const = default;
    };

    struct Sight {
        Mat4 toClip;
        Vec3 eye;
        std::uint32_t layers;

        bool operator==(const Sight&) const = default;
    };

    std::vector<Sight> sights;
    std::uint64_t stage = 0;
    /// Copies, as scripts may write to a material that the scene shares.
    std::vector<std::pair<const engine::Material*, engine::Material>> materials;
    Lighting lighting;
    std::vector<Beam> beams;
    std::vector<Cards::Look> cards;  ///< Of each shot.
    bool shadows = false;
    std::uint64_t textureWrites = 0;

    bool operator==(const SceneLook&) const = default;
};

/// Of the stage as it has just followed the world, into a look that may hold an older one, whose room it
/// reuses: this is taken every frame. Leaves `cards` begun on the last shot.
void takeLook(SceneLook& look, const engine::World& world, const Stage& stage, std::span<const Shot> shots,
              const Lighting& lighting, Cards& cards);

}  // namespace host
