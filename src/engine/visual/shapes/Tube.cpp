/*
 * Sweeps a circle along a path to make a tube. ringsOf() smooths the path and places a frame, a
 * running length and a radius at each of its points; makeTube() then joins the rings into one grid
 * and, unless the tube is closed, puts a flat cap on either end.
 */
#include <algorithm>
#include <cmath>

#include "engine/visual/shapes/Curves.h"
#include "engine/visual/shapes/GeometryBuilder.h"
#include "engine/visual/shapes/Makers.h"
#include "engine/visual/shapes/Outlines.h"

namespace engine {

namespace {

struct Ring {
    Vec3 centre, way, side, up;
    float distance, radius;
};

// Spreads the radii evenly over the length and blends between neighbours. With radii 1, 2 and 4, a
// share of 0.75 falls at place 1.5 and gives 3. At share 1 the min keeps the second index inside
// the list.
float radiusAt(const std::vector<float>& radii, float share) {
    const float place = share * static_cast<float>(radii.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return lerp(radii[before], radii[std::min(before + 1, radii.size() - 1)], place - before);
}

std::vector<Ring> ringsOf(const Shape& shape) {
    // A straight tube needs a ring for each radius.
    std::vector<Vec3> path = shaped(shape.path, shape.closed, true, shape.round);
    if (path.size() == 2) {
        const Vec3 end = path.back();
        path.pop_back();
        const std::size_t pieces = std::max<std::size_t>(1, shape.radii.size() - 1);
        for (std::size_t i = 1; i <= pieces; ++i) path.push_back(lerp(path[0], end, 1.f * i / pieces));
    }

    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) {
        return path[shape.closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Ring> rings;
    Vec3 side(0);
    float distance = 0;
    // A closed tube gets one more ring at its first point, so that the grid meets itself while the
    // distance runs on.
    for (int i = 0; i < count + shape.closed; ++i) {
        Vec3 way = normalised(normalised(at(i + 1) - at(i)) + normalised(at(i) - at(i - 1)));
        // The two directions cancel out where the path turns straight back on itself.
        if (way == Vec3(0)) way = kUp;
        // Each ring turns as little as it can from the one before, so that the tube does not twist.
        side = normalised(side - way * glm::dot(side, way));
        // The first ring has no side to carry on from. Near the vertical, kUp would be almost
        // parallel to the way and give a poor cross product, so kForward stands in.
        if (side == Vec3(0)) side = glm::normalize(glm::cross(way, std::abs(way.y) < 0.9f ? kUp : kForward));
        if (i > 0) distance += glm::distance(at(i), at(i - 1));
        rings.push_back({at(i), way, side, glm::cross(side, way), distance});
    }
    // A second pass, because a ring's share needs the whole length.
    for (Ring& ring : rings) ring.radius = radiusAt(shape.radii, distance > 0 ? ring.distance / distance : 0);
    return rings;
}

}  // namespace

Made makeTube(const Shape& shape, Detail detail) {
    const std::vector<Ring> rings = ringsOf(shape);
    const float widest = std::ranges::max(shape.radii);
    const int sides = shape.sides != 0 ? shape.sides : sidesOf(shape, widest, detail) * 3 / 4;
    const std::vector<Vec2> circle = ellipse(Vec2(1), sides);

    GeometryBuilder builder;
    for (const Ring& ring : rings) {
        // The last vertex repeats the first one's place with its own texture coordinate, so the
        // picture does not run backwards across the seam.
        for (int i = 0; i <= sides; ++i) {
            const Vec3 out = ring.side * circle[i % sides].x + ring.up * circle[i % sides].y;
            builder.vertex(ring.centre + out * ring.radius, out,
                           {2 * kPi * widest * i / sides, ring.distance});
        }
    }
    builder.grid(sides + 1);
    builder.endPatch(rings[0].side, rings[0].way);

    const auto addCap = [&](const Ring& ring, Vec3 out) {
        const std::vector<Vec2> rim = ellipse(Vec2(ring.radius), sides);
        const Triangulation cap = triangulate({&rim, 1});
        builder.flat(cap.corners, cap.triangles, ring.centre, ring.side, ring.up, out);
    };
    if (!shape.closed) {
        addCap(rings.front(), -rings.front().way);
        addCap(rings.back(), rings.back().way);
    }
    return {builder.finish(), 1.5f * flattening(widest, sides)};
}

}  // namespace engine
