/*
 * Applies just the parts of a state that are set; the lamp keeps the rest as it was.
 */
#include "puzzles/mechanics/IndicatorLamp.h"

#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"

namespace puzzles {

void IndicatorLamp::showOn(const engine::SceneObject& lamp) const {
    if (material) lamp.get<engine::Mesh>().setMaterial(material);
    // The child is looked up only here and below, so a state with a material alone needs none.
    if (color) lamp.child(0).get<engine::Light>().color = *color;
    if (intensity) lamp.child(0).get<engine::Light>().intensity = *intensity;
}

void IndicatorLamp::showOn(std::span<const engine::Ref<engine::SceneObject>> lamps) const {
    for (const auto& lamp : lamps) showOn(*lamp);
}

}  // namespace puzzles
