/*
 * Builds the triangles of outlines with depth and of flat figures with one face. For an extrusion,
 * the loops are smoothed and given their direction, then copied inward as rims; the rims become
 * the front and back faces, and a wall joins each loop to its rim. Loops and rims must match point
 * by point, since the wall finds a rim point by the position of its loop point.
 */
#include <algorithm>
#include <cmath>

#include "engine/visual/shapes/Curves.h"
#include "engine/visual/shapes/GeometryBuilder.h"
#include "engine/visual/shapes/Makers.h"
#include "engine/visual/shapes/Outlines.h"

namespace engine {

namespace {

using Loop = std::vector<Vec2>;

/// The outline and then the holes, each with the solid on its left.
std::vector<Loop> loopsOf(const Shape& shape) {
    std::vector<Loop> loops{shape.outline};
    loops.insert(loops.end(), shape.holes.begin(), shape.holes.end());
    for (Loop& loop : loops) {
        loop = shaped(loop, true, shape.smooth, shape.round);
        // The outline must run counter-clockwise and holes clockwise, so a hole of positive area
        // is reversed. The sign is taken after shaping, from the final points.
        if ((signedArea(loop) > 0) != (&loop == &loops[0])) std::ranges::reverse(loop);
    }
    return loops;
}

/// Moves every edge into the solid.
Loop inset(const Loop& loop, float distance) {
    Loop moved;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 in = glm::normalize(loop[i] - loop[(i + loop.size() - 1) % loop.size()]);
        const Vec2 out = glm::normalize(loop[(i + 1) % loop.size()] - loop[i]);
        // Dividing by one plus the cosine moves both edges by the full distance: a right angle
        // shifts by (-1, 1) times it. The floor of 0.3 limits how far a sharp spike can move.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
        moved.push_back(loop[i] + mitre * distance);
    }
    return moved;
}

/// About half the width of the figure's limbs.
float slenderness(const std::vector<Loop>& loops) {
    float area = 0, perimeter = 0;
    for (const Loop& loop : loops) {
        // Holes have negative area, so they are subtracted, while their edges still add up. A 10
        // by 1 strip gives 10 / 22, about 0.45.
        area += signedArea(loop);
        for (std::size_t i = 0; i < loop.size(); ++i)
            perimeter += glm::distance(loop[i], loop[(i + 1) % loop.size()]);
    }
    return std::abs(area) / perimeter;
}

void addWall(GeometryBuilder& builder, const Loop& loop, const Loop& rim, float depth, float bevel) {
    const float half = depth / 2;
    for (const auto& run : smoothRuns(loop, true, 0)) {
        for (const Station& station : run) {
            // Needs an exact loop point, which `smoothRuns` gives because its bevel is 0 here; a
            // shifted point would index past the rim.
            const Vec2 inner = rim[std::ranges::find(loop, station.point) - loop.begin()];
            const Vec3 out(station.normal, 0);
            if (bevel > 0) builder.vertex({inner, -half}, -kForward, {station.distance, -half});
            for (float z : {bevel - half, half - bevel})
                builder.vertex({station.point, z}, out, {station.distance, z});
            if (bevel > 0) builder.vertex({inner, half}, kForward, {station.distance, half});
        }
    }
    // Where two runs meet, both rows lie on the same points, so the quads between them have no
    // area and are dropped.
    builder.grid(bevel > 0 ? 4 : 2);
    builder.endPatch(kRight, kForward);
}

}  // namespace

Made makeExtrusion(const Shape& shape, Detail detail) {
    const std::vector<Loop> loops = loopsOf(shape);
    const float fineBevel = bevelOf(shape, std::min(shape.depth, 2 * slenderness(loops)));
    const float bevel = detail == Detail::Fine ? fineBevel : 0;

    std::vector<Loop> rims;
    for (const Loop& loop : loops) rims.push_back(inset(loop, bevel));
    const Triangulation face = triangulate(rims);

    GeometryBuilder builder;
    for (Vec3 out : {-kForward, kForward}) {
        builder.flat(face.corners, face.triangles, out * (shape.depth / 2), kRight, kUp, out);
    }
    for (std::size_t i = 0; i < loops.size(); ++i) addWall(builder, loops[i], rims[i], shape.depth, bevel);
    // The coarse detail leaves the bevel off, so its width is the error.
    return {builder.finish(), fineBevel};
}

Made makeFlat(const Shape& shape, Detail) {
    const Vec2 size(shape.size);
    const Loop outline = shape.kind == Shape::Kind::Quad ? rectangle(size)
                                                         : ellipse(size, shape.sides != 0 ? shape.sides : 40);
    const Triangulation face = triangulate({&outline, 1});
    GeometryBuilder builder;
    builder.flat(face.corners, face.triangles, Vec3(0), kRight, kUp, -kForward);
    return {builder.finish()};
}

}  // namespace engine
