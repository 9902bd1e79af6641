#pragma once

#include "engine/scene/Component.h"
#include "prototype/Level0Controller.h"

namespace prototype {

/// A focus spot that frames itself, for a box that has no table of its spots, or for a thing on the table
/// that is worked with the view held still.
class SpotView : public engine::Component {
public:
    void FocusOnElement(engine::SceneObject& spot);

    static void describe(engine::Schema<SpotView>& schema);

private:
    void update() override;

    /// Told when the camera is back in the overview. Without one the spot offers itself again.
    engine::Ref<Level0Controller> box;
    float zoom = 3;
    float yaw = 0;
    float pitch = 5;
    bool framed_ = false;
};

}  // namespace prototype
