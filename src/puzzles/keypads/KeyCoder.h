#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

/// A password pad on a screen. Its keys are named "but" and a digit, "butErase" and "butEnter".
class KeyCoder : public engine::Component, public CodeBuffer {
public:
    /// While it holds four digits, they are the code. A clock may write it.
    std::string pass;

    void AnimBut(const std::string& name);

    static void describe(engine::Schema<KeyCoder>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void update() override;

    void CheckCode();
    void ClearCode();
    void switchLocks();

    // The right code unlocks whichever of these two is set.
    Object Laptop;
    Object Box;
    std::vector<Object> buts;
    Object PassField;  ///< Shows a star for each digit.
    Object Door;       ///< Plays the keys' sound.
};

}  // namespace puzzles
