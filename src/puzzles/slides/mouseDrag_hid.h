#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The panel over the portal box's slot. Slid to the end of its rails, it falls on the table.
class mouseDrag_hid : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<mouseDrag_hid>& schema);

private:
    void onDrag() override;
    void onTriggerEnter(engine::SceneObject& other) override;
    void onCollisionEnter(engine::SceneObject& other) override;

    engine::Ref<engine::SceneObject> Box;
    bool partPulled = false;
};

}  // namespace puzzles
