#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The mark on the compass: it frees the box's latch for as long as the arrow stands in it.
class tenColCheck : public engine::Component {
public:
    static void describe(engine::Schema<tenColCheck>& schema);

private:
    void onTriggerEnter(engine::SceneObject& other) override { report(other, true); }
    void onTriggerExit(engine::SceneObject& other) override { report(other, false); }

    void report(const engine::SceneObject& other, bool inside);

    engine::Ref<engine::SceneObject> Box;
};

}  // namespace puzzles
