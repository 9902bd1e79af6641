#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Math.h"

// Lines through points of two or three dimensions.
namespace engine {

template <class Point>
std::vector<Point> withoutRepeats(std::vector<Point> line, bool closed) {
    const auto same = [](Point a, Point b) { return glm::distance(a, b) < 1e-7f; };
    line.erase(std::unique(line.begin(), line.end(), same), line.end());
    if (closed && line.size() > 2 && same(line.front(), line.back())) line.pop_back();
    return line;
}

/// A curve through all the points, with `steps` pieces between two. A point given twice stays a corner.
template <class Point>
std::vector<Point> curveThrough(const std::vector<Point>& line, bool closed, int steps) {
    const int count = static_cast<int>(line.size());
    const auto at = [&](int i) { return line[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto heading = [](Point from, Point to) {
        return from == to ? Point(0) : glm::normalize(to - from);
    };

    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = at(i), to = at(i + 1);
        // Tangents in proportion to this piece keep a short one beside a long one from looping.
        const auto tangent = [&](Point neighbour) {
            return heading(Point(0), heading(from, to) + neighbour) * glm::distance(from, to);
        };
        const Point leaving = tangent(heading(at(i - 1), from));
        const Point arriving = tangent(heading(to, at(i + 2)));
        const int pieces =
            glm::distance(leaving, arriving) + glm::distance(leaving, to - from) < 1e-6f ? 1 : steps;
        for (int step = 0; step < pieces; ++step) {
            const float t = static_cast<float>(step) / pieces, s = 1 - t;
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) +
                            (leaving * s - arriving * t) * (s * t));
        }
    }
    if (!closed) curve.push_back(line.back());
    return withoutRepeats(curve, closed);
}

/// Replaces each corner by a bend that begins `reach` before it, or as far as there is room.
template <class Point>
std::vector<Point> withRoundCorners(const std::vector<Point>& points, bool closed, float reach) {
    constexpr int kSteps = 5;
    const std::vector<Point> line = withoutRepeats(points, closed);
    const std::size_t count = line.size();
    std::vector<Point> curve;
    for (std::size_t i = 0; i < count; ++i) {
        const Point back = line[(i + count - 1) % count] - line[i];
        const Point on = line[(i + 1) % count] - line[i];
        const bool end = !closed && (i == 0 || i == count - 1);
        if (end || glm::dot(glm::normalize(back), glm::normalize(on)) < -0.95f) {
            curve.push_back(line[i]);
            continue;
        }
        const float cut = std::min({reach, glm::length(back) * 0.499f, glm::length(on) * 0.499f});
        for (int step = 0; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps, s = 1 - t;
            // With this weight on the corner, a right angle becomes a quarter circle.
            const float weight = s * s + 1.4142f * s * t + t * t;
            curve.push_back(line[i] +
                            (glm::normalize(back) * (s * s) + glm::normalize(on) * (t * t)) * (cut / weight));
        }
    }
    return curve;
}

/// The line as a shape's `smooth` and `round` ask for it.
template <class Point>
std::vector<Point> shaped(const std::vector<Point>& line, bool closed, bool smooth, float round) {
    if (round > 0) return withRoundCorners(line, closed, round);
    return smooth ? curveThrough(line, closed, 4) : withoutRepeats(line, closed);
}

}  // namespace engine
