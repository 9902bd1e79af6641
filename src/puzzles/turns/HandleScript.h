#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The cabinet's handle. Pulled right down, it sets the door ajar and becomes a part of it.
class HandleScript : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<HandleScript>& schema);

private:
    void start() override { originalRotation = object().localRotation(); }
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override { restoreRotation = !boxPreOpened; }

    void enableDoor();

    engine::Ref<engine::SceneObject> Box, Door;
    bool boxPreOpened = false;
    engine::Quat originalRotation = engine::kNoRotation;
    bool restoreRotation = false;
};

}  // namespace puzzles
