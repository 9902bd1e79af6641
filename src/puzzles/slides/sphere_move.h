#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The throne hall's ball, which is pushed along its rails until it knocks "point" away and falls.
class sphere_move : public PointerDeltaDrag {
public:
    sphere_move() { dragSpeed = 0.2f; }

    static void describe(engine::Schema<sphere_move>& schema);

private:
    void onDrag() override;
    void onCollisionEnter(engine::SceneObject& other) override;

    bool point_reached = false;
};

}  // namespace puzzles
