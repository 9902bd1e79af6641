#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets its object fall and be pushed. It may be added and destroyed in play.
class Body : public Component {
public:
    bool gravity = true;
    /// Only code moves it.
    bool kinematic = false;

    /// Exactly zero once it is at rest.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);

    static void describe(Schema<Body>& schema);
};

}  // namespace engine
