#pragma once

#include "engine/scene/SceneObject.h"

namespace puzzles {

/// The angle of the pointer about an object's point on the screen: -180 to 180, anticlockwise.
float pointerAngleAround(const engine::SceneObject& centre);

/// Turns something about the world's Z axis by the pointer's angle around a centre.
struct ScreenAngleDrag {
    float baseAngle = 0;

    /// At the press: keeps the offset between the pointer and the turned object's right axis.
    void grab(const engine::SceneObject& centre, const engine::SceneObject& turned);
    /// The angle that the pointer now asks for.
    float angle(const engine::SceneObject& centre) const { return pointerAngleAround(centre) - baseAngle; }
    static void turn(engine::SceneObject& turned, float angle);
};

}  // namespace puzzles
