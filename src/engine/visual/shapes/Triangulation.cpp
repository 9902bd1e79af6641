#include <algorithm>
#include <numeric>

#include "engine/visual/shapes/Outlines.h"

namespace engine {

namespace {

/// Indices of corners, in the order of a walk round the figure with its inside on the left.
using Walk = std::vector<int>;

/// Whether the edge from c to d stands in the way from a to b. Sharing an end does not count.
bool blocks(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (c == a || c == b || d == a || d == b) return false;
    const float first = cross(b - a, c - a);
    const float second = cross(b - a, d - a);
    if (first == 0 && second == 0) return glm::dot(c - a, c - b) < 0 || glm::dot(d - a, d - b) < 0;
    return first * second <= 0 && cross(d - c, a - c) * cross(d - c, b - c) <= 0;
}

class Cutter {
public:
    explicit Cutter(const std::vector<Vec2>& corners) : corners_(corners) {}

    /// Cuts from the hole's first corner to the nearest corner that it sees, and walks round it.
    void join(Walk& outer, const Walk& hole) const {
        const Vec2 from = corners_[hole[0]];
        int best = -1;
        for (int i = 0; i < std::ssize(outer); ++i) {
            const Vec2 to = at(outer, i);
            if (best >= 0 && glm::distance(from, to) >= glm::distance(from, at(outer, best))) continue;
            if (opensToward(outer, i, from) && isClear(outer, from, to) && isClear(hole, from, to)) best = i;
        }
        if (best < 0) return;
        Walk detour = hole;
        detour.insert(detour.end(), {hole[0], outer[best]});
        outer.insert(outer.begin() + best + 1, detour.begin(), detour.end());
    }

    std::vector<int> clipEars(Walk walk) const {
        std::vector<int> triangles;
        int i = 0;
        // A figure that crosses itself runs out of ears; then any corner has to do.
        for (int misses = 0; walk.size() >= 3; i = (i + 1) % static_cast<int>(walk.size())) {
            const int count = static_cast<int>(walk.size());
            if (!isEar(walk, i) && ++misses <= count) continue;
            triangles.insert(triangles.end(),
                             {walk[(i + count - 1) % count], walk[i], walk[(i + 1) % count]});
            walk.erase(walk.begin() + i);
            misses = 0;
        }
        return triangles;
    }

private:
    Vec2 at(const Walk& walk, int i) const { return corners_[walk[(i + walk.size()) % walk.size()]]; }

    bool opensToward(const Walk& walk, int i, Vec2 point) const {
        const Vec2 in = at(walk, i) - at(walk, i - 1);
        const Vec2 out = at(walk, i + 1) - at(walk, i);
        const bool leftOfIn = cross(in, point - at(walk, i)) > 0;
        const bool leftOfOut = cross(out, point - at(walk, i)) > 0;
        return cross(in, out) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
    }

    bool isClear(const Walk& walk, Vec2 from, Vec2 to) const {
        for (int i = 0; i < std::ssize(walk); ++i) {
            if (blocks(from, to, at(walk, i), at(walk, i + 1))) return false;
        }
        return true;
    }

    bool isEar(const Walk& walk, int i) const {
        const Vec2 a = at(walk, i - 1), b = at(walk, i), c = at(walk, i + 1);
        return cross(b - a, c - b) > 0 && std::ranges::none_of(walk, [&](int corner) {
                   const Vec2 p = corners_[corner];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 &&
                          cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
               });
    }

    const std::vector<Vec2>& corners_;
};

}  // namespace

Triangulation triangulate(std::span<const std::vector<Vec2>> loops) {
    Triangulation result;
    std::vector<Walk> walks;
    const auto x = [&](int corner) { return result.corners[corner].x; };
    for (const std::vector<Vec2>& loop : loops) {
        Walk& walk = walks.emplace_back(loop.size());
        std::iota(walk.begin(), walk.end(), static_cast<int>(result.corners.size()));
        result.corners.insert(result.corners.end(), loop.begin(), loop.end());
        std::ranges::rotate(walk, std::ranges::max_element(walk, {}, x));
    }

    // From right to left, so that each hole can see something that is already joined.
    std::sort(walks.begin() + 1, walks.end(),
              [&](const Walk& a, const Walk& b) { return x(a[0]) > x(b[0]); });
    const Cutter cutter(result.corners);
    for (const Walk& hole : std::span(walks).subspan(1)) cutter.join(walks[0], hole);
    result.triangles = cutter.clipEars(walks[0]);
    return result;
}

}  // namespace engine
