#pragma once

#include "rooms/shape/LevelShape.h"

namespace rooms {

/// The axis of a door leaf's own that it swings about.
enum class Hinge { Y, Z };

/// What the thirteen rooms add to the shape of a level: they wait while a panel is up, and end with
/// a door that is first set ajar and then opens.
class RoomScript : public LevelShape {
public:
    bool doorOpened = false;

    /// Sets the fallback hint. A room with another one declares its own.
    void SendHint() { setHint(kGenericHint); }

protected:
    RoomScript() : LevelShape(0.2f) {}

    template <class Room>
    static void describeRoom(engine::Schema<Room>& schema) {
        describeShape(schema);
        schema.watch("doorOpened", &RoomScript::doorOpened).method("SendHint", &Room::SendHint);
    }

    /// Copies the camera's focus and casts the drop ray. Tells whether the room is in play, so that its
    /// own rules for spots and items apply in this frame.
    bool followPlayer();

    /// Sets the leaf ajar, and then runs the room's open step.
    template <class Room>
    void setAjar(engine::SceneObject& leaf, Hinge hinge, void (Room::*open)()) {
        tween(leaf).rotateBy(about(hinge, -0.025f)).time(0.3f).ease("linear").then(open);
    }
    /// The door's handle has done its work, and no longer answers the pointer.
    void retireHandle(engine::SceneObject& handle);
    /// Swings the leaf by so much of a turn, once the camera has had time to step back.
    void swingOpen(engine::SceneObject& leaf, Hinge hinge, float turns = -0.25f);
    /// The whole usual open step: back to the overview, the leaf swings, the room is complete.
    void openDoor(engine::SceneObject& leaf, Hinge hinge);
    void reportComplete();

    static engine::Axes about(Hinge hinge, float turns);
};

}  // namespace rooms
