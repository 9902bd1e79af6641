#pragma once

#include <optional>
#include <string_view>

namespace rooms {

/// The camera's distance from a spot and its angles.
struct Framing {
    float zoom;
    float yaw;
    float pitch;
};

struct CutScene {
    float seconds;
};

/// One row of a level's focus table: a side view, or a timed cut-scene.
struct FocusRow {
    std::string_view spot;
    Framing framing;
    std::optional<CutScene> cut;
};

}  // namespace rooms
