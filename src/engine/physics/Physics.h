#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Stage.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;
class Contacts;
class Dynamics;

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kDefaultLayers = ~(LayerMask{1} << kIgnoreRaysLayer);
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

struct Hit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Casts, contacts and falling bodies. Casts see live colliders, triggers included, where they are at
/// this instant, and pass through one in which they start.
class Physics {
public:
    Physics();
    ~Physics();

    std::optional<Hit> cast(const Ray& ray, float reach = kEndless, LayerMask layers = kDefaultLayers);
    /// Nearest first.
    std::vector<Hit> castAll(const Ray& ray, float reach = kEndless, LayerMask layers = kDefaultLayers);
    std::optional<Hit> castLine(Vec3 from, Vec3 to, LayerMask layers = kDefaultLayers);

    /// Moves the bodies, then reports the contacts that began and ended.
    void step();

    /// The live colliders, each with the box that holds it in the world.
    std::vector<std::pair<Collider*, Bounds>> colliders();
    /// Where colliders and bodies enlist.
    Stage& stage() { return stage_; }

private:
    Stage stage_;
    std::unique_ptr<Dynamics> dynamics_;
    std::unique_ptr<Contacts> contacts_;
};

}  // namespace engine
