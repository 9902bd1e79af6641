#pragma once

#include "engine/scene/SceneObject.h"

namespace puzzles {

/// Adds the pointer's anticlockwise turn about an object's point on the screen to one of the object's
/// local Euler angles.
class HingeAngleDrag {
public:
    enum Axis { Y = 1, Z = 2 };

    void grab(const engine::SceneObject& object);
    void follow(engine::SceneObject& object, Axis axis) const;

private:
    float pointerAngle(const engine::SceneObject& object) const;

    engine::Vec3 v3StartRot{0};
    engine::Vec2 v2Axis{0};
    float fStartAngle = 0;
};

}  // namespace puzzles
