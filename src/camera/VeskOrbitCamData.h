#pragma once

#include "camera/OrbitSettings.h"

namespace camera {

/// A snapshot of the orbit camera, which later changes do not reach.
struct VeskOrbitCamData : OrbitSettings {
    engine::Vec3 itsCurrentLookatPosition{0};
    float itsCurrentRotationLeftRight = 0;
    float itsTargetRotationLeftRight = 0;
    float itsCurrentRotationUpDown = 0;
    float itsTargetRotationUpDown = 0;
    float itsCurrentZoom = 0;
    float itsTargetZoom = 0;
};

}  // namespace camera
