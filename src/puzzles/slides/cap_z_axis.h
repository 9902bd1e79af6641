#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The nailed lid of the vault's chest. Once the player has the hammer it slides aside, and falls off.
class cap_z_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<cap_z_axis>& schema);

private:
    void update() override;
    void onDrag() override;

    engine::Ref<engine::SceneObject> cover;
    bool capIsOpened = false;
};

}  // namespace puzzles
