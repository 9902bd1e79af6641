/*
 * Makes and measures closed outlines, and turns lines into stations that can be swept into a
 * surface. Outlines made here run counter-clockwise, which puts the outside on the right of the
 * way, where `smoothRuns` points its normals.
 */
#include "engine/visual/shapes/Outlines.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The cosine of the gentlest bend that counts as a corner.
constexpr float kCorner = 0.8f;

// Going along +x, this gives -y, which is outside for the bottom edge of a counter-clockwise
// figure.
Vec2 rightOf(Vec2 way) { return {way.y, -way.x}; }

}  // namespace

float signedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twice / 2;
}

std::vector<Vec2> ellipse(Vec2 radii, int sides) {
    // One point per tooth, at its start and on the outer radius, gives a unit circle whose first
    // point is at the top.
    std::vector<Vec2> outline = toothedOutline(sides, 1, 1, {{0, 1}});
    for (Vec2& point : outline) point *= radii;
    return outline;
}

std::vector<Vec2> rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> toothedOutline(int count, float inner, float outer, std::initializer_list<Vec2> tooth) {
    std::vector<Vec2> outline;
    for (int i = 0; i < count; ++i) {
        for (Vec2 point : tooth) {
            // With 4 teeth, a share of 0.5 in tooth 1 lies at 1.5 / 4 of a turn, or 135 degrees
            // from the top toward -x.
            const float angle = 2 * kPi * (i + point.x) / count;
            outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * lerp(inner, outer, point.y));
        }
    }
    return outline;
}

std::vector<std::vector<Station>> smoothRuns(std::span<const Vec2> line, bool closed, float bevel) {
    const int count = static_cast<int>(line.size());
    std::vector<std::vector<Station>> runs(1);
    float distance = 0;
    const auto add = [&](Vec2 point, Vec2 normal) {
        // A new run starts where the last one ended, so its first station adds no distance.
        if (!runs.back().empty()) distance += glm::distance(point, runs.back().back().point);
        runs.back().push_back({point, normal, distance});
    };

    // A closed line visits its first point again at the end, so the sweep closes and the distance
    // covers the whole way round.
    const int last = closed ? count : count - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec2 point = line[i % count];
        Vec2 in = point - line[(i + count - 1) % count];
        Vec2 out = line[(i + 1) % count] - point;
        // An open end has one neighbour; using its direction twice makes the end count as smooth.
        if (!closed && i == 0) in = out;
        if (!closed && i == last) out = in;
        const float cut = std::min(bevel, 0.4f * std::min(glm::length(in), glm::length(out)));
        // The longer neighbour has more say, so that a straight stretch beside a curve stays flat.
        const Vec2 weighted = in + out;
        in = glm::normalize(in);
        out = glm::normalize(out);

        // A cosine of 0.8 is about 37 degrees: a circle of 40 sides bends by 9 and stays one run,
        // while a hexagon bends by 60 and is split.
        if (glm::dot(in, out) > kCorner) {
            add(point, rightOf(glm::normalize(weighted)));
            continue;
        }
        // The steeper run takes the bevel, so that caps stay flat.
        const bool earlierTakesIt = i == last || (i > 0 && std::abs(in.y) > std::abs(out.y));
        // At a closed line's first corner, the bevel is added on the last visit, ending exactly
        // where the first run began.
        if (i > 0) add(point - in * cut, rightOf(in));
        if (cut > 0 && earlierTakesIt) add(point + out * cut, rightOf(out));
        if (i == last) break;
        if (i > 0) runs.emplace_back();
        if (cut > 0 && i > 0 && !earlierTakesIt) add(point - in * cut, rightOf(in));
        add(point + out * cut, rightOf(out));
    }
    return runs;
}

}  // namespace engine
