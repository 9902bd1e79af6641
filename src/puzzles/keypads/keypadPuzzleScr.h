#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/visual/Material.h"
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

/// A digit keypad with a lamp for each digit, "kOK" and "kCancel". Its keys are whatever is tagged
/// "buts", and its code is their names. The right code frees a door handle.
class keypadPuzzleScr : public engine::Component, public CodeBuffer {
public:
    /// Whether the level is ready for the right code. The living room asks its television instead.
    bool codeAvailible = false;
    /// The code has been accepted, and the keys are dead.
    bool codeEntered = false;

    /// Lets the keys count, and lights the lamps.
    void callKeyPad();
    /// Darkens the lamps. The keys go on working.
    void PowerOff();

    static void describe(engine::Schema<keypadPuzzleScr>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;
    enum Look { Idle, Entered, Accepted, Dark, Looks };

    void start() override;
    void update() override;

    void AnimBut(engine::SceneObject& key);
    void CheckCode();
    void ClearCode();
    void switchLocks();

    Object Level;  ///< Its name selects the room's own rules.
    Object Handle;
    Object Buttons;  ///< Plays the keys' sound.
    std::array<engine::SharedMaterial, Looks> glow_mats;
    std::vector<Object> indicators;
};

}  // namespace puzzles
