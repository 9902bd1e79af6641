#pragma once

#include <optional>
#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/visual/Material.h"

namespace puzzles {

/// One state of a lamp: its material, and what changes about the light on its first child.
struct IndicatorLamp {
    engine::SharedMaterial material;
    std::optional<engine::Color> color;
    std::optional<float> intensity;

    void showOn(const engine::SceneObject& lamp) const;
    void showOn(std::span<const engine::Ref<engine::SceneObject>> lamps) const;
};

}  // namespace puzzles
