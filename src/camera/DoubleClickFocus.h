#pragma once

#include "engine/scene/Component.h"

namespace camera {

/// On every focus spot: a double tap asks the spot's room to frame it.
class DoubleClickFocus : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Box;
    /// Set on a part that stands in front of its spot: it passes double taps on while the spot is live.
    engine::Ref<engine::SceneObject> spot;

    void OnDoubleClick();
    static void describe(engine::Schema<DoubleClickFocus>& schema);

private:
    void onRelease() override;

    /// When the last single tap ended, in steps so that the limit holds however long the game has run.
    engine::Steps doubleClickStart = 0;
};

}  // namespace camera
