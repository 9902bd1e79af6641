#pragma once

#include "puzzles/mechanics/SprungHandle.h"

namespace puzzles {

/// The lever of the cellar's gate. Pulled far enough it opens the gate, and it always swings back.
class LeverHandle : public SprungHandle {
public:
    static void describe(engine::Schema<LeverHandle>& schema);

private:
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    engine::Ref<engine::SceneObject> Level;
    bool doorOpened = false;
    /// A scene may set it to make the lever ignore the pointer.
    bool doorPreOpened = false;
};

}  // namespace puzzles
