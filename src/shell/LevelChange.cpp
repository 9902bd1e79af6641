/*
 * Writes the number of the starting room to the saved values, from a method call or a digit key,
 * and switches real-time shadows. The room in play is not changed.
 */
#include "shell/LevelChange.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/visual/Environment.h"
#include "shell/Saved.h"

namespace shell {

const engine::Registration<LevelChange> kLevelChange("LevelChange");

void LevelChange::describe(engine::Schema<LevelChange>& schema) {
    schema.method("setLevel", &LevelChange::setLevel)
        .method("shadowsDis", &LevelChange::shadowsDis)
        .method("shadowsOn", &LevelChange::shadowsOn);
}

void LevelChange::setLevel(int value) { saved(world()).setInt(kCurrentRoom, value); }

void LevelChange::shadowsDis() { world().environment().realTimeShadows = false; }

void LevelChange::shadowsOn() { world().environment().realTimeShadows = true; }

void LevelChange::update() {
    // Of several keys in one step the last here wins.
    for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        // Relies on the digit keys having consecutive values: 7 gives the key seven after Digit0.
        // Pressing 3 and 0 together saves 0, the last in the list.
        const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + digit);
        if (input().keyPressed(key)) setLevel(digit);
    }
}

}  // namespace shell
