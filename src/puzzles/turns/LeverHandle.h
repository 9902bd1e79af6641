#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The lever of the cellar's gate. Pulled far enough it opens the gate, and it always swings back.
class LeverHandle : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<LeverHandle>& schema);

private:
    void start() override;
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    engine::Ref<engine::SceneObject> Level;
    bool doorOpened = false;
    /// A scene may set it to make the lever ignore the pointer.
    bool doorPreOpened = false;
    engine::Quat originalRotation = engine::kNoRotation;
    bool restoreRotation = false;
};

}  // namespace puzzles
