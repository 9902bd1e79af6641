#pragma once

#include "puzzles/mechanics/SprungHandle.h"

namespace puzzles {

/// A box's lid. Once ajar it can be lifted; it falls back unless it reaches "endPoint".
class y_axis_drag : public SprungHandle {
public:
    static void describe(engine::Schema<y_axis_drag>& schema);

private:
    void update() override;
    void onDrag() override;
    void onTriggerEnter(engine::SceneObject& other) override;

    engine::Ref<engine::SceneObject> Box;
};

}  // namespace puzzles
