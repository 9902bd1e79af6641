#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A lamp. Spot and directional lights shine along their object's forward axis.
class Light : public Component {
public:
    enum class Kind { Point, Spot, Directional };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    float range = 5;

    static void describe(Schema<Light>& schema);
};

}  // namespace engine
