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

/// All that a frame of the scene is drawn from but the shapes, which make another prop when they change,
/// and the pixels of textures, which count as changed whenever any texture has been written. Two frames
/// of equal looks make equal pictures, so the second need not be drawn.
///
/// It is taken from what the renderer reads, not from what scripts say they have changed: no component
/// has to tell of its changes for the picture to stay true.
struct SceneLook {
    struct Part {
        const Prop* prop;
        Mat4 pose;
        engine::Color tint;
        const engine::Material* material;
        int layer;
        bool castsShadow;

        bool operator==(const Part&) const = default;
    };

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
    std::vector<Part> parts;
    /// Copies, as scripts may write to a material that the scene shares.
    std::vector<std::pair<const engine::Material*, engine::Material>> materials;
    Lighting lighting;
    std::vector<Beam> beams;
    std::vector<Cards::Look> cards;  ///< Of each shot.
    bool shadows = false;
    std::uint64_t textureWrites = 0;

    bool operator==(const SceneLook&) const = default;
};

/// Of the stage as it has just followed the world. Leaves `cards` begun on the last shot.
SceneLook lookOf(const engine::World& world, const Stage& stage, std::span<const Shot> shots,
                 const Lighting& lighting, Cards& cards);

}  // namespace host
