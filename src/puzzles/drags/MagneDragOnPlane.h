#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/ScreenPlaneDrag.h"

namespace puzzles {

/// The magnet that slides over the compass box's lid, always facing the arrow.
class MagneDragOnPlane : public engine::Component {
public:
    static void describe(engine::Schema<MagneDragOnPlane>& schema);

private:
    void update() override;
    void onPress() override { drag_.grab(object()); }
    void onDrag() override { drag_.follow(object(), {-0.9f, 2, -1.1f}, {0.9f, 2, 0.6f}); }

    engine::Ref<engine::SceneObject> Arrow;
    ScreenPlaneDrag drag_;
};

}  // namespace puzzles
