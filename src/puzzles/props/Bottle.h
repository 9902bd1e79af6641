#pragma once

#include "engine/visual/Sprite.h"

namespace puzzles {

/// The bottle that is emptied into the pyramid's water door.
class Bottle : public engine::Component {
public:
    /// Tips it. Four seconds later it is gone, and its box is told.
    void callBottle();

    static void describe(engine::Schema<Bottle>& schema);

private:
    void water();
    void cancelAnimBottle();

    engine::Ref<engine::SceneObject> waterPS, Box;
    engine::Ref<engine::Sprite> waterSymb;
    engine::Picture on;
};

}  // namespace puzzles
