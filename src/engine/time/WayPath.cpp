/*
 * Keeps named lists of points in scene data, finds them by name among the live components, and
 * computes positions on the smooth curve through such points.
 */
#include "engine/time/WayPath.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"

namespace engine {

const Registration<WayPath> kWayPath("WayPath");

void WayPath::describe(Schema<WayPath>& schema) {
    schema.required("name", &WayPath::name_).required("points", &WayPath::points_);
    // pointAlong needs a stretch, and so two points, to work on.
    schema.check([](const WayPath& path, const Node& node) {
        if (path.points_.size() < 2) node.fail("a path needs at least two points");
    });
}

// A linear search; if two paths share a name, the first one met wins.
const WayPath& WayPath::named(const World& world, std::string_view name) {
    for (const Component* component : world.live(typeid(WayPath))) {
        const auto& path = static_cast<const WayPath&>(*component);
        if (path.name_ == name) return path;
    }
    throw Fault("there is no path named '" + std::string(name) + "'");
}

std::vector<Vec3> WayPath::worldPoints() const {
    std::vector<Vec3> points;
    for (const Vec3& point : points_) points.push_back(object().toWorld(point));
    return points;
}

Vec3 pointAlong(std::span<const Vec3> points, float share) {
    const int stretches = static_cast<int>(points.size()) - 1;
    const float along = clamp(share, 0, 1) * static_cast<float>(stretches);
    // At share 1 with three points, along is 2; the limit keeps stretch at 1, so t becomes 1 and
    // the result is the last point.
    const int stretch = std::min(static_cast<int>(along), stretches - 1);
    const float t = along - static_cast<float>(stretch);

    // A Catmull-Rom stretch from b to c; past the ends the way goes straight on.
    const Vec3 b = points[stretch];
    const Vec3 c = points[stretch + 1];
    // A missing neighbour is mirrored from the other two, so a path of two points is a straight
    // line at even speed.
    const Vec3 a = stretch > 0 ? points[stretch - 1] : 2.f * b - c;
    const Vec3 d = stretch + 2 <= stretches ? points[stretch + 2] : 2.f * c - b;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace engine
