#pragma once

#include <vector>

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

    /// The middle of the rectangle, in its object's space.
    Vec2 localCenter() const { return (0.5f - pivot) * size; }
    /// The middle of the rectangle on the screen.
    Vec2 center() const;
    bool contains(Vec2 pixel) const;

protected:
    template <class T>
    static void describeGraphic(Schema<T>& schema) {
        schema.field("size", &T::size).field("pivot", &T::pivot).field("color", &T::color);
        schema.field("takesHits", &T::takesHits);
    }
};

/// The live graphics of a world, back to front: by canvas order, then in the order of the tree.
std::vector<Graphic*> graphicsInOrder(const World& world);

}  // namespace engine
