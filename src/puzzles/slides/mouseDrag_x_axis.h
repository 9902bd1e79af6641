#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The casket's pin. Once the lock is open a tap frees it, and it slides along the world's X.
class mouseDrag_x_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<mouseDrag_x_axis>& schema);

private:
    void onDrag() override;
    void onRelease() override;

    engine::Ref<engine::SceneObject> Box;
};

}  // namespace puzzles
