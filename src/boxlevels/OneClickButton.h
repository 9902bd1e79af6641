#pragma once

#include "engine/scene/Component.h"

namespace boxlevels {

/// The push button of the first two boxes.
class OneClickButton : public engine::Component {
public:
    static void describe(engine::Schema<OneClickButton>& schema);

private:
    void onRelease() override;

    engine::Ref<engine::SceneObject> Box;
};

}  // namespace boxlevels
