#pragma once

#include <optional>

#include "engine/input/Input.h"

namespace engine {

/// Lets a mouse play as two fingers. The left button is the first finger and the primary pointer. The right
/// button is a second finger that stays where it is let go, until the next right click lifts it.
class MouseFingers {
public:
    enum class Button { Left, Right };

    /// Apart from the numbers that a touch screen gives its fingers.
    static constexpr int kFirstFinger = -1;
    static constexpr int kSecondFinger = -2;

    explicit MouseFingers(Input& input) : input_(input) {}

    void moveTo(Vec2 pixel);
    void press(Button button);
    void release(Button button);
    /// Lifts both fingers, as when the window loses the focus.
    void liftAll();

    Vec2 position() const { return position_; }
    bool held(Button button) const { return button == Button::Left ? leftHeld_ : rightHeld_; }
    /// Where the second finger is, to be shown as a ring; none while it is lifted.
    std::optional<Vec2> ring() const { return ring_; }

private:
    void liftSecond();

    Input& input_;
    Vec2 position_{0};
    std::optional<Vec2> ring_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;  ///< And carrying the second finger.
};

}  // namespace engine
