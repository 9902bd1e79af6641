#pragma once

#include "engine/visual/Material.h"

namespace engine {

/// What surrounds everything in the world. A new scene starts with the default ambient light and sky.
struct Environment {
    Color ambient{0.3f, 0.33f, 0.4f};
    SharedMaterial sky;
    /// Multiplies all light before it is turned into a picture.
    float exposure = 1;
    /// How strongly lit surfaces light their neighbours.
    float bounce = 1;
    /// The quality switch; it lasts through scene loads.
    bool realTimeShadows = false;

    void resetForScene() { *this = {.realTimeShadows = realTimeShadows}; }
};

}  // namespace engine
