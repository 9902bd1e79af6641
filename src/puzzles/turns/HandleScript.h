#pragma once

#include "puzzles/mechanics/SprungHandle.h"

namespace puzzles {

/// The cabinet's handle. Pulled right down, it sets the door ajar and becomes a part of it.
class HandleScript : public SprungHandle {
public:
    static void describe(engine::Schema<HandleScript>& schema);

private:
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override { restoreRotation = !boxPreOpened; }

    void enableDoor();

    engine::Ref<engine::SceneObject> Box, Door;
    bool boxPreOpened = false;
};

}  // namespace puzzles
