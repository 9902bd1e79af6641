#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

/// The buttons of the machinist's box, tagged "buts". Pressed in the order of the code, they open the
/// keeper of the hex key; a wrong press starts over.
class TwoButsPuzzle : public engine::Component, public CodeBuffer {
public:
    bool keeperOpened = false;

    static void describe(engine::Schema<TwoButsPuzzle>& schema);

private:
    void update() override;

    void AnimBut(engine::SceneObject& key);
    void openHexKeeper();

    engine::Ref<engine::SceneObject> Buttons;  ///< Plays the keys' sound.
    engine::Ref<engine::SceneObject> HexKeeper;
};

}  // namespace puzzles
