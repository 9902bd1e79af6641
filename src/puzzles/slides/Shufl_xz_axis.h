#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The first room's carpet, which slides over the floor.
class Shufl_xz_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<Shufl_xz_axis>& schema);

private:
    void onDrag() override;

    Travel sideways_;
    engine::Ref<engine::SceneObject> TutorialController;
};

}  // namespace puzzles
