#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Pushes its object's Body, in newtons, for as long as it is enabled.
class ConstantForce : public Component {
public:
    Vec3 force{0};
    /// Along the object's own axes.
    Vec3 relativeForce{0};

    static void describe(Schema<ConstantForce>& schema);
};

}  // namespace engine
