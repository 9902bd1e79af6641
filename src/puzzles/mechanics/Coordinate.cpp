/*
 * Reads or writes one number of an object's pose. Both functions choose between local position,
 * world position and local rotation by comparing the enumerator with the first of each group, so
 * they depend on the order in which `Coordinate` is declared.
 */
#include "puzzles/mechanics/Coordinate.h"

namespace puzzles {
namespace {

// The place within a group: WorldZ counted from WorldX is 5 - 3 = 2.
int indexFrom(Coordinate first, Coordinate coordinate) {
    return static_cast<int>(coordinate) - static_cast<int>(first);
}

// Gives a reference into `rotation` itself, so that `setValue` can write through it.
float& numberOf(engine::Quat& rotation, Coordinate coordinate) {
    float* const numbers[] = {&rotation.x, &rotation.y, &rotation.z, &rotation.w};
    return *numbers[indexFrom(Coordinate::TurnX, coordinate)];
}

engine::Vec3 with(engine::Vec3 position, int index, float value) {
    position[index] = value;
    return position;
}

}  // namespace

float valueOf(const engine::SceneObject& object, Coordinate coordinate) {
    if (coordinate < Coordinate::WorldX)
        return object.localPosition()[indexFrom(Coordinate::LocalX, coordinate)];
    if (coordinate < Coordinate::TurnX) return object.position()[indexFrom(Coordinate::WorldX, coordinate)];
    engine::Quat rotation = object.localRotation();
    return numberOf(rotation, coordinate);
}

void setValue(engine::SceneObject& object, Coordinate coordinate, float value) {
    if (coordinate < Coordinate::WorldX) {
        object.setLocalPosition(
            with(object.localPosition(), indexFrom(Coordinate::LocalX, coordinate), value));
    } else if (coordinate < Coordinate::TurnX) {
        object.setPosition(with(object.position(), indexFrom(Coordinate::WorldX, coordinate), value));
    } else {
        // This is a copy, so the object turns only once it is set back.
        engine::Quat rotation = object.localRotation();
        numberOf(rotation, coordinate) = value;
        object.setLocalRotation(rotation);
    }
}

}  // namespace puzzles
