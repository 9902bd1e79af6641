#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Lettering.h"

namespace engine {

/// Flat text in a room. It lies in its object's XY plane and reads from the -Z side; the alignments
/// say which edge of it stands at the origin.
class TextMesh : public Component, public Lettering {
public:
    /// Of a capital letter, in metres.
    float height = 0.05f;
    /// Longer lines are wrapped; 0 for no limit.
    float width = 0;
    /// A taller block is shrunk until it fits; 0 for no limit.
    float maxHeight = 0;
    Color color;
    /// 0 is paint, which the room's lamps light. Above that it shines by itself, at 1 in just its colour.
    float glow = 0;

    static void describe(Schema<TextMesh>& schema);
};

}  // namespace engine
