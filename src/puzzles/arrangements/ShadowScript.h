#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// While the secret room is framed, lit and has its figure: casts the figure's shadow, and lets a drag
/// anywhere turn it.
class ShadowScript : public engine::Component {
public:
    static void describe(engine::Schema<ShadowScript>& schema);

private:
    void update() override;
    void HandleMouseInput();

    engine::Ref<engine::SceneObject> shadowObj;
    engine::Ref<engine::SceneObject> shadowProjector;
};

}  // namespace puzzles
