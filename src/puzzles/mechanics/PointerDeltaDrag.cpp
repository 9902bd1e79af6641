/*
 * Turns the pointer's movement between calls into a bounded change of one pose number.
 */
#include "puzzles/mechanics/PointerDeltaDrag.h"

#include <utility>

#include "engine/input/Input.h"

namespace puzzles {

void PointerDeltaDrag::grab() { lastMousePos = input().pointer(); }

engine::Vec2 PointerDeltaDrag::takeMovement() {
    const engine::Vec2 pointer = input().pointer();
    // The exchange notes the new position as it gives the old, so no movement is counted twice.
    return (pointer - std::exchange(lastMousePos, pointer)) * dragSpeed;
}

void PointerDeltaDrag::shift(Coordinate coordinate, float change, Travel bounds) {
    setValue(object(), coordinate, engine::clamp(valueOf(coordinate) + change, bounds.min, bounds.max));
}

}  // namespace puzzles
