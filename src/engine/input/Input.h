#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Still, Ended };

struct Touch {
    int finger = 0;
    Vec2 position{0};
    Vec2 movement{0};  ///< Since the last step.
    TouchPhase phase = TouchPhase::Began;
};

/// Digit0 to Digit9 follow each other.
enum class Key { Back, Space, Up, Down, Left, Right, Digit0, Digit9 = Digit0 + 9 };

/// What the player is doing in this step, in logical pixels. The host, or a script, feeds it at any
/// time; what is fed takes effect at the next step, and a press and its release never share one.
class Input {
public:
    /// The primary pointer is the finger that came down first. It stays where it was last seen.
    Vec2 pointer() const;
    bool pointerPressed() const;
    bool pointerHeld() const;
    bool pointerReleased() const;

    /// Oldest first. A finger is still listed in the step in which it is lifted.
    std::span<const Touch> touches() const;

    /// "Mouse X" and "Mouse Y" are the pointer's movement in this step. An unknown name is a Fault.
    float axis(std::string_view name) const;

    bool keyPressed(Key key) const;
    bool keyHeld(Key key) const;

    bool gyroscopeEnabled = false;
    Quat attitude = kNoRotation;

    void fingerDown(int finger, Vec2 position);
    void fingerMoved(int finger, Vec2 position);
    void fingerUp(int finger);
    /// A mouse moving with no button held.
    void hover(Vec2 position);
    void keyDown(Key key);
    void keyUp(Key key);

    /// Takes in what has been fed. The world calls it first in each step.
    void beginStep();
};

}  // namespace engine
