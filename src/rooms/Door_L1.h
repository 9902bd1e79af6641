#pragma once

#include <array>

#include "rooms/shape/RoomScript.h"

namespace rooms {

/// "L2", the gallery: three rings make one picture, which frees the drawer that holds the door's key.
class Door_L1 : public RoomScript {
public:
    /// Which rings stand upright; they write it themselves.
    std::array<bool, 3> puzzle{};
    /// All three did, and are locked for good.
    bool MainPuzzleComplete = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void DoorPreOpen();

    static void describe(engine::Schema<Door_L1>& schema);

private:
    void start() override;
    void update() override;

    void lockRings();
    void LockWork();
    void Unlock();
    void DoorOpen() { openDoor(*Door, Hinge::Y); }

    Object FocusHandle, FocusLock, FocusTumba, FocusPuzzle;
    Object Door, Handle;
    Object HandleArea, KeyHitArea;
    Object Key;  ///< The key as it is seen in the lock, whose turning part is its parent.
    bool keyInserted = false;
};

}  // namespace rooms
