/*
 * Computes the rotation afresh from world time, so nothing accumulates: pitch swings within 80
 * degrees either way and yaw completes a turn every 12 s.
 */
#include "camera/CameraMove.h"

#include <cmath>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"

namespace camera {

const engine::Registration<CameraMove> kCameraMove("CameraMove");

void CameraMove::update() {
    const float time = world().time();
    object().setLocalRotation(engine::fromEuler({80 * std::sin(0.37f * time), 30 * time, 0}));
}

}  // namespace camera
