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
    /// In metres, whatever the object's scale. The light has faded to nothing there.
    float range = 5;
    /// The full opening of a spot's cone.
    float angle = 60;
    /// The size of the source: it softens shadows, and nothing closer than this casts one.
    float radius = 0.1f;
    /// How much of the intensity wavers, as a flame's does.
    float flicker = 0;
    bool shadows = true;

    /// The intensity with its flicker, at that time of the game.
    float intensityAt(float seconds) const;

    static void describe(Schema<Light>& schema);
};

}  // namespace engine
