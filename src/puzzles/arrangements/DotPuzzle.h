#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The dot of the final box's maze. It goes in straight lines from node to node; anything tagged "Wall"
/// on the way refuses the move, and everything tagged "Gate" turns a quarter as it passes.
class DotPuzzle : public engine::Component {
public:
    bool Moving = false;

    void MoveToPosition(engine::SceneObject& node);
    /// A quarter turn of that gate about Y, which the box is not told of.
    void flipGates(engine::SceneObject& gate) { turnGate(gate, {.y = 0.25f}); }

    static void describe(engine::Schema<DotPuzzle>& schema);

private:
    void MoveDot(const engine::SceneObject& node);
    void turnGate(engine::SceneObject& gate, engine::Axes turns);
    void Creation();
    void DestroyDot() { object().setActive(false); }

    engine::Ref<engine::SceneObject> Box;
    bool canBeCreated = true;
};

}  // namespace puzzles
