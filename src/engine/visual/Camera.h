#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's forward axis. Cameras are drawn in order of depth.
class Camera : public Component {
public:
    float fieldOfView = 40;  ///< Vertical.
    float nearPlane = 0.05f;
    float farPlane = 100;
    int depth = 0;
    std::uint32_t layers = ~0u;

    /// Logical pixels in x and y, and in z the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Ray rayThrough(Vec2 pixel) const;

    static void describe(Schema<Camera>& schema);
};

}  // namespace engine
