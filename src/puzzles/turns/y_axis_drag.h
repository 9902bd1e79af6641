#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// A box's lid. Once ajar it can be lifted; it falls back unless it reaches "endPoint".
class y_axis_drag : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<y_axis_drag>& schema);

private:
    void start() override { originalRotation = object().localRotation(); }
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override { restoreRotation = true; }
    void onTriggerEnter(engine::SceneObject& other) override;

    engine::Ref<engine::SceneObject> Box;
    engine::Quat originalRotation = engine::kNoRotation;
    bool restoreRotation = false;
};

}  // namespace puzzles
