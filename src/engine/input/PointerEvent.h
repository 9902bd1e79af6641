#pragma once

#include "engine/math/Math.h"

namespace engine {

/// What one finger did to a UI element or a collider.
struct PointerEvent {
    /// A Release goes to whatever got the Press. A Click follows it when the finger is still over that
    /// object and was not dragging; otherwise, after a drag, comes DragEnd.
    enum class Kind { Press, Release, Click, Drag, DragEnd, Enter, Exit };

    Kind kind = Kind::Press;
    int finger = 0;
    Vec2 position{0};
    Vec2 movement{0};
    int clickCount = 0;
};

}  // namespace engine
