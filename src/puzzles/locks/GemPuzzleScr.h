#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

/// Gems tagged "gembuts". Pressed in the order of the code, they turn the cog holder; a wrong press
/// starts over.
class GemPuzzleScr : public engine::Component, public CodeBuffer {
public:
    static void describe(engine::Schema<GemPuzzleScr>& schema);

private:
    void update() override;

    void AnimBut(engine::SceneObject& key);
    void switchLocks();

    engine::Ref<engine::SceneObject> Buttons;  ///< Plays the keys' sound.
    engine::Ref<engine::SceneObject> cogHolder;
};

}  // namespace puzzles
