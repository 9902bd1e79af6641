#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// A box's latch. It moves while the lock is active and, pulled right down, sets the compass box ajar.
class LockerDrag : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<LockerDrag>& schema);

private:
    void start() override { originalRotation = object().localRotation(); }
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override { restoreRotation = true; }

    engine::Ref<engine::SceneObject> Box;
    bool lockActive = false;
    bool boxPreOpened = false;
    engine::Quat originalRotation = engine::kNoRotation;
    bool restoreRotation = false;
};

}  // namespace puzzles
