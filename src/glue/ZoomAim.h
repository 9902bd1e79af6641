#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// Turns the menu's camera toward the doorway as the loader narrows its view, so that the player steps
/// through the door and not into the wall beside it.
class ZoomAim : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    static void describe(engine::Schema<ZoomAim>& schema);

private:
    void start() override;
    void lateUpdate() override;

    engine::Quat restRotation_ = engine::kNoRotation;
    float restFieldOfView_ = 0;
};

}  // namespace glue
