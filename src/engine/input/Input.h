#pragma once

#include <bitset>
#include <deque>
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

/// Whether a finger is the primary pointer. On a screen that is the one that comes down first.
enum class FingerRole { ByOrder, Primary, Secondary };

/// Digit0 to Digit9 follow each other.
enum class Key { Back, Space, Up, Down, Left, Right, Digit0, Digit9 = Digit0 + 9 };

/// What the player is doing in this step, in logical pixels. The host, or a script, feeds it at any
/// time; what is fed takes effect at the next step, and a press and its release never share one.
class Input {
public:
    /// The primary pointer is the finger that came down first. It stays where it was last seen.
    Vec2 pointer() const { return pointer_; }
    bool pointerPressed() const;
    bool pointerHeld() const;
    bool pointerReleased() const;

    /// The primary pointer, then the oldest first. A finger is still listed in the step in which it is
    /// lifted.
    std::span<const Touch> touches() const { return touches_; }
    /// Null while the primary pointer is not among the touches.
    const Touch* primaryTouch() const { return primaryDown_ ? &touches_.front() : nullptr; }

    /// "Mouse X" and "Mouse Y" are the pointer's movement in this step, in tens of pixels. An unknown name
    /// is a Fault.
    float axis(std::string_view name) const;

    bool keyPressed(Key key) const;
    bool keyHeld(Key key) const;

    bool gyroscopeEnabled = false;
    Quat attitude = kNoRotation;

    void fingerDown(int finger, Vec2 position, FingerRole role = FingerRole::ByOrder);
    void fingerMoved(int finger, Vec2 position);
    void fingerUp(int finger);
    /// A mouse moving with no button held.
    void hover(Vec2 position);
    void keyDown(Key key);
    void keyUp(Key key);

    /// Takes in what has been fed. The world calls it first in each step.
    void beginStep();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Hover, KeyDown, KeyUp };

        Kind kind;
        int id = 0;  ///< Of the finger or the key.
        Vec2 position{0};
        FingerRole role = FingerRole::ByOrder;
    };
    using Keys = std::bitset<static_cast<int>(Key::Digit9) + 1>;

    bool mustWait(const Event& event);
    void apply(const Event& event);
    void addTouch(const Event& event);
    void movePointer(Vec2 position);
    Touch* touchOf(int finger);

    std::deque<Event> fed_;
    std::vector<Touch> touches_;
    bool primaryDown_ = false;
    Vec2 pointer_{0};
    Vec2 pointerMovement_{0};
    Keys pressedKeys_;
    Keys heldKeys_;
};

}  // namespace engine
