#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// Keeps `Obj` on a circle about `Parent`, on the side to which the pointer has moved.
class rot : public engine::Component {
public:
    static void describe(engine::Schema<rot>& schema);

private:
    void update() override;

    engine::Ref<engine::SceneObject> Parent;
    engine::Ref<engine::SceneObject> Obj;
    int Radius = 5;
    engine::Vec2 MouseMatrix{0};  ///< The pointer's movements added up, as a place in the world.
};

}  // namespace puzzles
