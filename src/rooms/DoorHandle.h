#pragma once

#include "puzzles/mechanics/SprungHandle.h"

namespace rooms {

/// A door handle that is pushed down by dragging and springs back. Pushed to its end while its lock
/// is open, it asks its room to set the door ajar.
class DoorHandle : public puzzles::SprungHandle {
public:
    bool lockOpened = false;
    /// The door is ajar, and the handle ignores the pointer from now on.
    bool doorPreOpened = false;

    /// The handle has reached its end.
    void HandleCheck();
    /// Opens the lock, with its sound.
    void LockOpened();

    static void describe(engine::Schema<DoorHandle>& schema);

private:
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    engine::Ref<engine::SceneObject> Level;
};

}  // namespace rooms
