#pragma once

#include "engine/scene/Component.h"

namespace shell {

/// Resets the progress when it is held for three seconds, once per visit to the menu.
class HoldResetButton : public engine::Component {
public:
    static constexpr float kSeconds = 3;

    /// The second of the hold that is running, from 1; 0 while it is let go.
    float timer = 0;
    bool timerOn = true;
    /// Carries the MenuScr.
    engine::Ref<engine::SceneObject> Menu;

    void onButtonHold();
    void onButtonUp();

    static void describe(engine::Schema<HoldResetButton>& schema);

private:
    engine::Routine count();
};

}  // namespace shell
