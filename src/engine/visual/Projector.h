#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Throws the silhouette of an object along its own forward axis, onto whatever lies behind the object.
class Projector : public Component {
public:
    /// Its live meshes, and those below it, make the silhouette.
    Ref<SceneObject> caster;
    /// The full opening of the beam; or, when `width` is set, the beam is parallel and that wide.
    float angle = 40;
    float width = 0;
    float range = 10;
    /// The shadow's colour; the alpha is its strength.
    Color color{0, 0, 0, 0.85f};

    static void describe(Schema<Projector>& schema);
};

}  // namespace engine
