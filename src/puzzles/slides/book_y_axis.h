#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// A book that slides along a shelf of the library, over triggers named "sensor" and a number.
class book_y_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<book_y_axis>& schema);

private:
    void onDrag() override { shift(Coordinate::LocalY, takeMovement().x / -100); }
    void onTriggerEnter(engine::SceneObject& other) override { report(other, true); }
    void onTriggerExit(engine::SceneObject& other) override { report(other, false); }

    void report(engine::SceneObject& sensor, bool enter);
};

}  // namespace puzzles
