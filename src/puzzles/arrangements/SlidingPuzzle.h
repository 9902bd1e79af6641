#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace puzzles {

/// Eight tiles, tagged "slidingTile", on the cells X -1 to 1 and Z 0 to -2. A tapped tile slides into the
/// gap beside it.
class SlidingPuzzle : public engine::Component {
public:
    static void describe(engine::Schema<SlidingPuzzle>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void update() override;
    void take(engine::SceneObject& tile);
    void justMove();
    bool inOrder() const;
    engine::SceneObject& gap() const { return *tiles.back(); }

    Object box;
    /// In the order in which they belong; the last marks the gap.
    std::array<Object, 9> tiles;
    Object CurrentTile;
    engine::Vec3 lastPosition{0};
    bool isMoving = false;
    bool questCompleted = false;
};

}  // namespace puzzles
