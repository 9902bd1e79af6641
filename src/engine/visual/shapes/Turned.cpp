/*
 * Makes the shapes that come from turning a profile about the Y axis: lathes, spheres and tori.
 * The profile is first split into runs of stations, each with a point, a normal and a distance
 * along the run. addRun() sweeps each run through the Sweep's angles as a patch of its own, and
 * addCuts() closes a solid that stops short of a full turn. Spheres are turned round and stretched
 * to their three radii at the end.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/visual/shapes/Curves.h"
#include "engine/visual/shapes/GeometryBuilder.h"
#include "engine/visual/shapes/Makers.h"
#include "engine/visual/shapes/Outlines.h"

namespace engine {

namespace {

using Kind = Shape::Kind;
using Run = std::vector<Station>;

/// Up to so many sides, as on a nut, they are meant to be seen.
constexpr int kMostFacets = 8;

Run circleRun(Vec2 centre, float radius, float from, float to, int steps) {
    Run run;
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * i / steps;
        const Vec2 out(std::cos(angle), std::sin(angle));
        run.push_back({centre + out * radius, out, angle * radius});
    }
    return run;
}

std::vector<Run> latheRuns(const Shape& shape, float bevel) {
    // A profile that ends where it began is a loop, such as a ring's section, and needs no closing
    // along the axis.
    const bool closed = shape.outline.size() > 3 && shape.outline.front() == shape.outline.back();
    std::vector<Vec2> profile = shaped(shape.outline, closed, shape.smooth, shape.round);

    // Whichever way it was written, the solid lies between the profile and the axis.
    std::vector<Vec2> section = profile;
    if (!closed) section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    // smoothRuns() gets the profile in one direction of turning, so the side that counts as
    // outside does not hang on how the points were listed.
    if (signedArea(section) < 0) std::ranges::reverse(profile);
    return smoothRuns(profile, closed, bevel);
}

/// Angle 0 lies at the back, so that a picture's middle faces -Z.
Vec3 outward(float angle) { return {-std::sin(angle), 0, std::cos(angle)}; }

struct Sweep {
    float from, to;
    int steps;
    bool faceted;

    // Takes fractions of a step too, which gives the middle of a facet for its normal.
    float angle(float step) const { return from + (to - from) * step / steps; }
};

void addRun(GeometryBuilder& builder, const Run& run, const Sweep& sweep) {
    const float widest = std::ranges::max(run, {}, [](const Station& s) { return s.point.x; }).point.x;
    // Bases face down, so their picture's z and its up direction are flipped.
    const float facing = run[0].normal.y < 0 ? -1 : 1;
    // A lid or a base is mapped from above, so that grain and pictures lie flat on it.
    const bool level = std::ranges::all_of(run, [&](const Station& s) { return s.normal.y * facing > 0.8f; });

    for (const Station& station : run) {
        const auto add = [&](int step, float normalStep) {
            const float angle = sweep.angle(static_cast<float>(step));
            const Vec3 position = outward(angle) * station.point.x + kUp * station.point.y;
            builder.vertex(
                position, outward(sweep.angle(normalStep)) * station.normal.x + kUp * station.normal.y,
                level ? Vec2(position.x, position.z * facing) : Vec2(angle * widest, station.distance));
        };
        // Facets need a vertex of their own on each side of an edge, with the normals of the
        // facets' middles. Six facets give 1 + 5 * 2 + 1 = 12 vertices a row, which is the 2 *
        // steps handed to grid().
        for (int step = 0; step <= sweep.steps; ++step) {
            if (!sweep.faceted) add(step, static_cast<float>(step));
            if (sweep.faceted && step > 0) add(step, step - 0.5f);
            if (sweep.faceted && step < sweep.steps) add(step, step + 0.5f);
        }
    }
    builder.grid(sweep.faceted ? 2 * sweep.steps : sweep.steps + 1);
    builder.endPatch(kRight, level ? kForward * facing : kUp);
}

/// Closes the two cuts of a shape that does not go all the way round.
void addCuts(GeometryBuilder& builder, const std::vector<Run>& runs, const Sweep& sweep) {
    std::vector<Vec2> section;
    for (const Run& run : runs) {
        for (const Station& station : run) section.push_back(station.point);
    }
    // Runs that meet can both hold the corner between them.
    section = withoutRepeats(section, true);
    const Triangulation cut = triangulate({&section, 1});
    // Each cut faces away from the solid. For an arc of 180 the sweep goes from 90 to 270 degrees,
    // and the cuts face 0 and 360, which is the same way.
    builder.flat(cut.corners, cut.triangles, Vec3(0), outward(sweep.from), kUp,
                 outward(sweep.from - kPi / 2));
    builder.flat(cut.corners, cut.triangles, Vec3(0), outward(sweep.to), kUp, outward(sweep.to + kPi / 2));
}

}  // namespace

Made makeTurned(const Shape& shape, Detail detail) {
    const bool fine = detail == Detail::Fine;
    Vec2 low(1e30f), high(-1e30f);
    for (const Vec2& point : shape.outline) low = glm::min(low, point), high = glm::max(high, point);

    // Spheres and tori have no outline, so this value means nothing for them and is replaced
    // below.
    float radius = high.x;
    if (shape.kind == Kind::Sphere) radius = std::max({shape.size.x, shape.size.y, shape.size.z});
    if (shape.kind == Kind::Torus) radius = shape.size.x + shape.size.y;
    const int sides = sidesOf(shape, radius, detail);
    float error = shape.sides == 0 ? 1.5f * flattening(radius, sides) : 0;

    std::vector<Run> runs;
    if (shape.kind == Kind::Sphere) {
        runs = {circleRun(Vec2(0), radius, -kPi / 2, kPi / 2, std::max(2, sides / 2))};
        // The cosine of a rounded quarter turn is not quite 0. The poles are put exactly on the
        // axis, which the test for a solid below relies on.
        runs[0].front().point.x = runs[0].back().point.x = 0;
    } else if (shape.kind == Kind::Torus) {
        const int steps = fine ? 10 : 6;
        runs = {circleRun({shape.size.x, 0}, shape.size.y, -kPi, kPi, steps)};
        // Closes the tube without a gap from rounding; the distance keeps its own value for the
        // texture.
        runs[0].back().point = runs[0].front().point;
        error = std::max(error, flattening(shape.size.y, steps));
    } else {
        const float bevel = bevelOf(shape, std::min(high.x, high.y - low.y));
        // The coarse model leaves the bevel out, so its width goes into the error.
        runs = latheRuns(shape, fine ? bevel : 0);
        error = std::max(error, bevel);
    }

    const float half = toRadians(shape.arc) / 2;
    // The arc is centred on half a turn, which faces -Z. Steps are rounded up: 10 sides over 90
    // degrees make 3.
    const Sweep sweep{kPi - half, kPi + half, static_cast<int>(std::ceil(sides * shape.arc / 360)),
                      shape.sides != 0 && shape.sides <= kMostFacets};
    GeometryBuilder builder;
    for (const Run& run : runs) addRun(builder, run, sweep);
    // There is a section to fill if the ends of the profile meet or both lie on the axis. Radii
    // are not negative, so their sum is 0 only if both are.
    const bool solid = glm::distance(runs[0][0].point, runs.back().back().point) < 1e-6f ||
                       runs[0][0].point.x + runs.back().back().point.x == 0;
    if (shape.arc < 360 && solid) addCuts(builder, runs, sweep);

    Geometry geometry = builder.finish();
    if (shape.kind == Kind::Sphere) {
        // Normals are divided by the size where positions are multiplied, or they would lean off a
        // stretched surface. Sizes (2, 1, 1) scale positions by (1, 0.5, 0.5).
        for (Vertex& vertex : geometry.vertices) {
            vertex.position *= shape.size / radius;
            vertex.normal = glm::normalize(vertex.normal / shape.size);
        }
    }
    return {std::move(geometry), error};
}

}  // namespace engine
