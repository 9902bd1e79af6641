#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// Keeps its object's forward axis pointed at the main camera.
class alwaysFaceCamera : public engine::Component {
public:
    static void describe(engine::Schema<alwaysFaceCamera>&) {}

private:
    void start() override;
    void update() override;

    engine::Ref<engine::SceneObject> camera;
};

}  // namespace puzzles
