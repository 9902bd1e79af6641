#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/visual/Material.h"
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

/// The steel safe's keypad. Its keys count only while the lamp is in place and the scan pad is held.
class Safe_keypad : public engine::Component, public CodeBuffer {
public:
    bool scanPressed = false;

    void AnimBut(const std::string& name);

    static void describe(engine::Schema<Safe_keypad>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;
    enum Look { Idle, Entered, Accepted, Looks };

    void update() override;

    void CheckCode();
    void ClearCode();
    void switchLocks();
    void enableDoor();

    Object Lamp, Scan, Door, Box;
    Object Buttons;  ///< Plays the keys' sound.
    std::vector<Object> buts;
    std::vector<Object> indicators;
    std::array<engine::SharedMaterial, Looks> glow_mats;
};

}  // namespace puzzles
