#pragma once

#include <array>

#include "engine/physics/Collider.h"
#include "engine/visual/Material.h"
#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The drawer of the gallery's night stand. It slides once the rings are solved, as the lamp around
/// "IndiLight" shows, and offers its key while it is far enough out.
class Shufl_z_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<Shufl_z_axis>& schema);

private:
    void update() override;
    void onPress() override;
    void onDrag() override;

    engine::SceneObject& lamp() const { return *named("IndiLight").parent(); }

    engine::Ref<engine::BoxCollider> Key;
    std::array<engine::SharedMaterial, 2> indicatorLights;  ///< Locked, and free.
    bool mainPuzzleComplete = false;
};

}  // namespace puzzles
