#pragma once

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "puzzles/mechanics/Coordinate.h"

namespace puzzles {

/// The bounds of a dragged number. A move past one lands exactly on it, which is how ends are told.
struct Travel {
    float min = -2;
    float max = -1.78f;

    /// For a handle whose bounds may be given either way round.
    Travel ordered() const { return min <= max ? *this : Travel{max, min}; }
};

/// Mixed into a handle that follows the pointer's movement from one frame to the next.
class PointerDeltaDrag : public engine::Component {
public:
    /// From pixels to the dragged number.
    float dragSpeed = 1;
    Travel travel;

    void onPress() override { grab(); }

protected:
    /// Each handle has its own names for the bounds.
    template <class Handle>
    static void describeDrag(engine::Schema<Handle>& schema, const char* minName, const char* maxName) {
        schema.field("dragSpeed", &PointerDeltaDrag::dragSpeed);
        describeTravel<Handle>(schema, minName, maxName, &PointerDeltaDrag::travel);
    }

    template <class Handle>
    static void describeTravel(engine::Schema<Handle>& schema, const char* minName, const char* maxName,
                               Travel Handle::*member) {
        schema.custom(minName, [member](Handle& self, const engine::Node& node, engine::Reading& reading) {
            read(node, reading, (self.*member).min);
        });
        schema.custom(maxName, [member](Handle& self, const engine::Node& node, engine::Reading& reading) {
            read(node, reading, (self.*member).max);
        });
    }

    void grab();
    /// The pointer's movement since the press or the last call, times `dragSpeed`.
    engine::Vec2 takeMovement();

    /// Adds to one number of this object's pose, within bounds.
    void shift(Coordinate coordinate, float change) { shift(coordinate, change, travel); }
    void shift(Coordinate coordinate, float change, Travel bounds);
    float valueOf(Coordinate coordinate) const { return puzzles::valueOf(object(), coordinate); }

private:
    engine::Vec2 lastMousePos{0};
};

}  // namespace puzzles
