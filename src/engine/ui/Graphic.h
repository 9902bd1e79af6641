#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle of the UI, below a Canvas. Its object's world position is in logical pixels.
class Graphic : public Component {
public:
    Vec2 size{100};
    /// The point of the rectangle that lies at the object's position; (0, 0) is the lower left.
    Vec2 pivot{0.5f};
    Color color;
    /// Takes pointer events, and shields what lies behind it.
    bool takesHits = false;

    bool contains(Vec2 pixel) const;
};

/// The live graphics of a world, back to front: by canvas order, then in the order of the tree.
std::vector<Graphic*> graphicsInOrder(const World& world);

}  // namespace engine
