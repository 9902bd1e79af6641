#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The lift lobby's vending machine, which is pushed aside and then stays there.
class Shufl_axis_vendor : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<Shufl_axis_vendor>& schema);

private:
    void update() override;
    void onDrag() override;

    engine::Ref<engine::SceneObject> Level;
};

}  // namespace puzzles
