#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/visual/Picture.h"

namespace engine {

/// An unlit picture in the world, centred in its object's XY plane. It reads rightly from -Z.
class Sprite : public Component {
public:
    Picture picture;
    Color color;
    /// The box that the picture is fitted into. Without it, 100 pixels make a unit.
    std::optional<Vec2> size;
    /// Of sprites in one place, that with the higher order lies on top.
    int order = 0;
    bool additive = false;
    bool facesCamera = false;

    /// From 0, whole, to 1, gone. It counts only while `disintegrates` is on.
    float disintegration = 0;
    bool disintegrates = true;
    Color emberColor{1, 0.62f, 0.2f};

    /// In the object's own units.
    Vec2 drawnSize() const;

    static void describe(Schema<Sprite>& schema);
};

}  // namespace engine
