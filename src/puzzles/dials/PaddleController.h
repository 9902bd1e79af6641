#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// A hand of the library's clock. It points at the pointer, and tells the room while it is on its mark.
class PaddleController : public engine::Component {
public:
    static void describe(engine::Schema<PaddleController>& schema);

private:
    void start() override;
    void onDrag() override;
    void onTriggerEnter(engine::SceneObject& other) override { report(other, true); }
    void onTriggerExit(engine::SceneObject& other) override { report(other, false); }

    void report(const engine::SceneObject& mark, bool placed);

    /// The centre that turns and carries the hand. Each hand needs its own.
    engine::Ref<engine::SceneObject> orb;
    float radius = 0;
};

}  // namespace puzzles
