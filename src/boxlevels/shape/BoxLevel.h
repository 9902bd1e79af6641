#pragma once

#include "rooms/shape/LevelShape.h"

namespace boxlevels {

using rooms::CutScene;
using rooms::FocusRow;
using rooms::Framing;

/// What the puzzle boxes add to the shape of a level: a lid or a door that is first set ajar and then
/// opened. Unlike a room, a box goes on offering its spots whatever the panel state.
class BoxLevel : public rooms::LevelShape {
public:
    /// The lid is ajar, or its lock released.
    bool boxPreOpened = false;
    bool boxOpened = false;

protected:
    BoxLevel() : LevelShape(1) {}

    template <class Box>
    static void describeBox(engine::Schema<Box>& schema) {
        describeShape(schema);
        schema.watch("boxPreOpened", &BoxLevel::boxPreOpened).watch("boxOpened", &BoxLevel::boxOpened);
    }

    /// The drop ray of the boxes in which only a dragged item has a target.
    void castDropRayWhileDragging();

    /// Turns a part at once and evenly, by fractions of a turn about its own axes.
    void turn(engine::SceneObject& part, engine::Axes turns, float seconds);

    // The usual motions. Each sets its flag.
    void setLidAjar(engine::SceneObject& lid);
    void setDoorAjar(engine::SceneObject& door);
    void openLid(engine::SceneObject& lid);
    void openLeaves(engine::SceneObject& first, engine::SceneObject& second);
    void openDoor(engine::SceneObject& door, float turns);
};

}  // namespace boxlevels
