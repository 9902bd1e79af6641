#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace glue {

/// A flexible lead from its object to one that moves. Its children, each one unit long along Z and
/// centred, are laid end to end along the curve.
class Cord : public engine::Component {
public:
    static void describe(engine::Schema<Cord>& schema);

private:
    void lateUpdate() override;

    engine::Vec3 pointAt(float share) const;

    engine::Ref<engine::SceneObject> end_;
    /// Which way, and how stiffly, it leaves each of its ends, in the world.
    engine::Vec3 fromStart_{0};
    engine::Vec3 fromEnd_{0};
    std::optional<engine::Vec3> laidTo_;
};

}  // namespace glue
