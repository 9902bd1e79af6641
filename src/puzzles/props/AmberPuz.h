#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The pointer of the amber circle, which tells the forge whether it touches its mark.
class AmberPuz : public engine::Component {
public:
    static void describe(engine::Schema<AmberPuz>& schema);

private:
    void onCollisionEnter(engine::SceneObject& other) override { report(other, true); }
    void onCollisionExit(engine::SceneObject& other) override { report(other, false); }
    void report(const engine::SceneObject& other, bool touching);

    engine::Ref<engine::SceneObject> Level;
};

}  // namespace puzzles
