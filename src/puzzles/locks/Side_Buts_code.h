#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

/// The scarab chest's side buttons, tagged "buts". A wrong press starts their sequence over.
class Side_Buts_code : public engine::Component, public CodeBuffer {
public:
    void callKeyPad() { keyPadActive = true; }
    void switchLocks();

    static void describe(engine::Schema<Side_Buts_code>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void update() override;
    void AnimBut(engine::SceneObject& key);
    void CheckCode();

    Object Box;
    Object Buttons;  ///< Plays the keys' sound.
    Object batHolder;
    bool codeEntered = false;
};

}  // namespace puzzles
