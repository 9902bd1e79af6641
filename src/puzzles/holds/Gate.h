#pragma once

#include <vector>

#include "engine/visual/Material.h"
#include "puzzles/holds/TwoFingerPull.h"

namespace puzzles {

/// The sliders "rearGateButL" and "rearGateButR". Held apart while three lamps count, they drop the
/// shield over the "key".
class Gate : public TwoFingerPull {
public:
    static void describe(engine::Schema<Gate>& schema);

private:
    void start() override;
    void update() override;
    void onTick() override;
    void onComplete() override;

    void followFingers();
    void darkenLamps();
    void fadeShield();

    std::vector<engine::Ref<engine::SceneObject>> lamps;
    std::vector<engine::SharedMaterial> powerMats;  ///< Unlit, then lit.
    engine::Ref<engine::SceneObject> powerShield;
};

}  // namespace puzzles
