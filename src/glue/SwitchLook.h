#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// Draws a switch as on or off, after the label that the shell gives its caption.
class SwitchLook : public engine::Component {
public:
    engine::Ref<engine::SceneObject> caption;
    int onLabel = 0;
    engine::Ref<engine::SceneObject> whenOn, whenOff;

    static void describe(engine::Schema<SwitchLook>& schema);

private:
    void lateUpdate() override;
};

}  // namespace glue
