#pragma once

#include <array>
#include <vector>

#include "engine/visual/Sprite.h"

namespace puzzles {

/// The pyramid's air task: nine tiles, each switched by a tap, that must all be on.
class PuzzleCross : public engine::Component {
public:
    /// The box lets the grid take taps.
    bool airActive = false;

    void FlipOnClick(int but);

    static void describe(engine::Schema<PuzzleCross>& schema);

private:
    static constexpr int kTiles = 9;

    void start() override;
    void show(int tile) { GJ[tile]->picture = col[tile] ? on : off; }
    void CheckCode();

    engine::Ref<engine::SceneObject> box;
    std::array<engine::Ref<engine::Sprite>, kTiles> GJ;
    std::array<int, kTiles> col{};
    engine::Picture on, off;
    /// What turns when the grid is solved.
    std::vector<engine::Ref<engine::SceneObject>> objButs;
    bool airComplete = false;
};

}  // namespace puzzles
