#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The marker over a symbol drum. It tells its box which object tagged "symbols" stands in it.
class CheckCollider : public engine::Component {
public:
    static void describe(engine::Schema<CheckCollider>& schema);

private:
    void onTriggerEnter(engine::SceneObject& other) override { report(other, other.name()); }
    void onTriggerExit(engine::SceneObject& other) override { report(other, "null"); }
    void report(const engine::SceneObject& other, const std::string& symbol);

    engine::Ref<engine::SceneObject> LevelScr;
    int bar = 0;
};

}  // namespace puzzles
