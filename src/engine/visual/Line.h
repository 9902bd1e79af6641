#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/visual/Material.h"

namespace engine {

/// An unlit ribbon through points, turned toward the camera.
class Line : public Component {
public:
    std::vector<Vec3> points;
    /// Whether the points are in the object's own space, not the world's.
    bool local = false;
    Color startColor;
    Color endColor;
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    /// Optional. Its colour multiplies the line's, and with `blend: add` the line is a beam of light.
    SharedMaterial material;

    static void describe(Schema<Line>& schema);
};

}  // namespace engine
