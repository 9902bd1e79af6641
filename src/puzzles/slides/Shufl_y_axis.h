#pragma once

#include "engine/physics/Collider.h"
#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The hotel suite's drawer. The key in it can be taken only while it is well out.
class Shufl_y_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<Shufl_y_axis>& schema);

private:
    void onDrag() override { shift(Coordinate::LocalY, -takeMovement().y); }
    void update() override;

    engine::Ref<engine::BoxCollider> Key;
};

}  // namespace puzzles
