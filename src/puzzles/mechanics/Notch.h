#pragma once

namespace puzzles {

/// Whether a turn from `before` to `after` degrees passes from one notch of `width` degrees into another,
/// which is where a dial clicks.
constexpr bool crossesNotch(float before, float after, float width) {
    return static_cast<int>(before / width) != static_cast<int>(after / width);
}

}  // namespace puzzles
