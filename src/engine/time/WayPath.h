#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A named way for tweens to follow, given by points in its object's space.
class WayPath : public Component {
public:
    /// The live path of that name. Its absence is a Fault.
    static const WayPath& named(const World& world, std::string_view name);

    std::vector<Vec3> worldPoints() const;

    static void describe(Schema<WayPath>& schema);

private:
    std::string name_;
    std::vector<Vec3> points_;
};

/// A point on the smooth curve through at least two points; each stretch takes an equal share.
Vec3 pointAlong(std::span<const Vec3> points, float share);

}  // namespace engine
