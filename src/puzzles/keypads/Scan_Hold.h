#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace puzzles {

/// The safe's scan pad. It hums and pulses for as long as a finger rests on it.
class Scan_Hold : public engine::Component {
public:
    void OnPDown();
    void OnPUp();

    static void describe(engine::Schema<Scan_Hold>& schema);

private:
    void update() override;

    void setPressed(bool pressed);
    void tint(engine::Color color) const;

    engine::Ref<engine::SceneObject> Keypad;
    engine::Ref<engine::SceneObject> Scaner;  ///< What pulses.
    engine::Color colorStart, colorEnd;
    float duration = 0.5f;  ///< From one colour to the other.
    bool scanPressed = false;
};

}  // namespace puzzles
