#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// An item that is drawn upwards out of its seat, and so into the inventory.
class mouseDrag_y_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<mouseDrag_y_axis>& schema);

private:
    void onDrag() override;
    void onTriggerEnter(engine::SceneObject& other) override;

    engine::Ref<engine::SceneObject> Inventory;
    /// It moves only while the first is set and the second is not.
    bool shtiftPressed = false;
    bool shtiftReleased = false;
};

}  // namespace puzzles
