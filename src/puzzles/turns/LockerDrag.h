#pragma once

#include "puzzles/mechanics/SprungHandle.h"

namespace puzzles {

/// A box's latch. It moves while the lock is active and, pulled right down, sets the compass box ajar.
class LockerDrag : public SprungHandle {
public:
    static void describe(engine::Schema<LockerDrag>& schema);

private:
    void update() override;
    void onDrag() override;

    engine::Ref<engine::SceneObject> Box;
    bool lockActive = false;
    bool boxPreOpened = false;
};

}  // namespace puzzles
