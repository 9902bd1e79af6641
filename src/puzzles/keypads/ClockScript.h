#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// Shows the device's time on its text mesh, and makes it the laptop's password.
class ClockScript : public engine::Component {
public:
    static void describe(engine::Schema<ClockScript>& schema);

private:
    void update() override;

    std::string textClock;
    engine::Ref<engine::SceneObject> LaptopKeypad;
};

}  // namespace puzzles
