/*
 * Builds a tree of boxes with four children to a branch and up to four triangles to a leaf, and
 * sends rays through it. The build reorders only small entries that carry a box and an index, then
 * copies the corners into the leaves, so hits report a triangle's place in the caller's list and
 * that list isn't kept. A ray walks the tree with a stack of its own and changes nothing shared.
 * The nearest hit and the mere question of a hit share one walk, which for the latter skips the
 * sorting and stops at the first triangle struck.
 */
#include "host/render/bake/TriangleTree.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace host {

namespace {

/// Below this the entries are simply halved, which bounds the depth and so the stack of a ray.
constexpr int kDeepestChoice = 24;
// A branch leaves the stack and puts at most four children on it, so each level adds three at
// most. Beyond the deepest choice each level about quarters the entries, so sixteen more are ample
// for any count an int can hold.
constexpr int kStackSize = 3 * (kDeepestChoice + 16);

// Half the surface, which serves as well since costs are only compared.
float surfaceOf(const Bounds& box) {
    const Vec3 size = box.size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

template <class Lanes>
Lanes lesser(Lanes a, Lanes b) {
    return a < b ? a : b;
}

template <class Lanes>
Lanes greater(Lanes a, Lanes b) {
    return a > b ? a : b;
}

/// One bit for each lane in which a comparison held.
template <class Lanes>
unsigned bitsOf(Lanes truths) {
#ifdef __SSE__
    // A lane that held is -1, so its sign bit is set, and this gathers the four sign bits.
    return __builtin_ia32_movmskps(reinterpret_cast<float __attribute__((vector_size(16)))>(truths));
#else
    // A lane that held has all its bits set, so the mask leaves just that lane's bit: lanes 0 and
    // 2 give 1 + 4 = 5.
    return (truths[0] & 1) | (truths[1] & 2) | (truths[2] & 4) | (truths[3] & 8);
#endif
}

}  // namespace

TriangleTree::TriangleTree(std::span<const Triangle> triangles) {
    std::vector<Entry> entries;
    entries.reserve(triangles.size());
    for (int i = 0; const Triangle& triangle : triangles) {
        const auto& [a, b, c] = triangle.corners;
        entries.push_back({{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, i++});
    }
    // A leaf holds a triangle at least, and a branch two children, so neither list has to grow: growing
    // would hold the old array beside the new. What this leaves unused is never touched, and takes no room.
    leaves_.reserve(triangles.size());
    branches_.reserve(triangles.size());
    root_ = build(entries, triangles, 0);
}

// Returns the node's number: a branch's index, or the complement of a leaf's. Lanes of a leaf that
// get no triangle stay zero, and their empty groups keep every ray from hitting them; so an empty
// tree is one leaf without hits.
int TriangleTree::build(std::span<Entry> entries, std::span<const Triangle> triangles, int depth) {
    if (entries.size() <= 4) {
        Leaf& leaf = leaves_.emplace_back();
        for (std::size_t lane = 0; lane < entries.size(); ++lane) {
            const auto& [corners, groups] = triangles[entries[lane].triangle];
            for (int axis = 0; axis < 3; ++axis) {
                leaf.corner[axis][lane] = corners[0][axis];
                leaf.first[axis][lane] = corners[1][axis] - corners[0][axis];
                leaf.second[axis][lane] = corners[2][axis] - corners[0][axis];
            }
            leaf.groups[lane] = groups;
            leaf.triangles[lane] = entries[lane].triangle;
        }
        // Leaf 0 becomes -1 and leaf 5 becomes -6, so the sign alone tells leaves from branches.
        return ~static_cast<int>(leaves_.size() - 1);
    }

    // The first part starts with everything. The largest is cut until there are four or all fit
    // into leaves: plain halving turns 20 entries into four fives, but 9 into 4, 2 and 3 with a
    // lane to spare.
    std::array<std::span<Entry>, 4> parts{entries};
    for (int count = 1; count < 4; ++count) {
        std::span<Entry>& largest = *std::ranges::max_element(parts, {}, &std::span<Entry>::size);
        if (largest.size() <= 4) break;
        const std::size_t middle = depth < kDeepestChoice ? split(largest) : largest.size() / 2;
        parts[count] = largest.subspan(middle);
        largest = largest.first(middle);
    }

    // The branch takes its place before its children do, so the root branch has index 0.
    const std::size_t index = branches_.size();
    branches_.emplace_back();
    for (int lane = 0; lane < 4; ++lane) {
        Bounds bounds = kNoBounds;
        for (const Entry& entry : parts[lane]) bounds = joined(bounds, entry.bounds);
        // A spare lane points at the root, so no ray may enter its box: kNoBounds has to fail the
        // test in `trace`, or the walk would go round in circles.
        const int child = parts[lane].empty() ? 0 : build(parts[lane], triangles, depth + 1);
        branches_[index].children[lane] = child;
        for (int axis = 0; axis < 3; ++axis) {
            // A triangle that lies flat along an axis has a box without depth; the margin keeps
            // rounding from letting a ray slip past it.
            branches_[index].sides[0][axis][lane] = bounds.min[axis] - 1e-5f;
            branches_[index].sides[1][axis][lane] = bounds.max[axis] + 1e-5f;
        }
    }
    return static_cast<int>(index);
}

/// Parts the entries where the two halves' surfaces, each times its count, add up to least.
std::size_t TriangleTree::split(std::span<Entry> entries) {
    constexpr int kBins = 12;
    Bounds centres = kNoBounds;
    for (const Entry& entry : entries)
        centres = joined(centres, {entry.bounds.center(), entry.bounds.center()});
    // The hundredth keeps the farthest centre in the last bin: it lands at 11.99, not 12. The
    // lower limit spares a division by zero when the centres share a coordinate.
    const Vec3 scale = (kBins - 0.01f) / glm::max(centres.size(), 1e-9f);
    const auto binOf = [&](const Entry& entry, int axis) {
        return std::clamp(static_cast<int>((entry.bounds.center()[axis] - centres.min[axis]) * scale[axis]),
                          0, kBins - 1);
    };

    struct Bin {
        Bounds bounds = kNoBounds;
        int count = 0;

        Bin with(const Bin& other) const { return {joined(bounds, other.bounds), count + other.count}; }
    };
    float least = 1e30f;
    int bestAxis = -1, bestBin = 0;
    for (int axis = 0; axis < 3; ++axis) {
        std::array<Bin, kBins> bins, above;
        for (const Entry& entry : entries) {
            Bin& bin = bins[binOf(entry, axis)];
            bin = bin.with({entry.bounds, 1});
        }
        // Afterwards `above[i]` covers all bins beyond `i`, so one sweep upward can price each
        // cut.
        for (int i = kBins - 2; i >= 0; --i) above[i] = above[i + 1].with(bins[i + 1]);
        Bin below;
        for (int i = 0; i < kBins - 1; ++i) {
            below = below.with(bins[i]);
            // A cut with an empty side would hand the same entries down again.
            if (below.count == 0 || above[i].count == 0) continue;
            const float cost =
                surfaceOf(below.bounds) * below.count + surfaceOf(above[i].bounds) * above[i].count;
            if (cost < least) least = cost, bestAxis = axis, bestBin = i;
        }
    }
    // The centres fall into one bin on each axis, so any cut is as good. Both ways out leave
    // entries on either side, which `build` needs to come to an end.
    if (bestAxis < 0) return entries.size() / 2;
    return std::partition(entries.begin(), entries.end(),
                          [&](const Entry& e) { return binOf(e, bestAxis) <= bestBin; }) -
           entries.begin();
}

template <bool kAny>
std::optional<TriangleTree::Hit> TriangleTree::trace(const Ray& ray) const {
    const Vec3 o = ray.origin, d = ray.direction;
    // Keeps the inverse finite, as zero times infinity would spoil the comparisons. The sides are
    // chosen by the inverse's sign, since a tiny negative value turns positive here.
    const auto inverseOf = [](float value) { return 1 / (std::abs(value) < 1e-8f ? 1e-8f : value); };
    const Vec3 inverse(inverseOf(d.x), inverseOf(d.y), inverseOf(d.z));
    const int sideX = inverse.x < 0, sideY = inverse.y < 0, sideZ = inverse.z < 0;

    struct Waiting {
        int node;
        float distance;
    } stack[kStackSize];
    stack[0] = {root_, 0};
    float reach = ray.length;
    std::optional<Hit> hit;

    for (int count = 1; count > 0;) {
        const Waiting next = stack[--count];
        // The reach may have shrunk since this node was put on the stack.
        if (!kAny && next.distance > reach) continue;

        if (next.node >= 0) {
            const Branch& branch = branches_[next.node];
            const auto& s = branch.sides;
            // The ray is in a box from the last near side it crosses to the first far one, cut to
            // begin at the origin and end at the reach.
            const Floats enter =
                greater(greater((s[sideX][0] - o.x) * inverse.x, (s[sideY][1] - o.y) * inverse.y),
                        greater((s[sideZ][2] - o.z) * inverse.z, Floats{}));
            const Floats leave =
                lesser(lesser((s[1 - sideX][0] - o.x) * inverse.x, (s[1 - sideY][1] - o.y) * inverse.y),
                       lesser((s[1 - sideZ][2] - o.z) * inverse.z, Floats{} + reach));
            const int first = count;
            for (unsigned lanes = bitsOf(enter <= leave); lanes != 0; lanes &= lanes - 1) {
                const int lane = std::countr_zero(lanes);
                // The nearest goes on top.
                int place = count++;
                // Sorts only the children just added: entries at 5, 2 and 7 end up as 7, 5, 2,
                // with 2 on top.
                for (; !kAny && place > first && stack[place - 1].distance < enter[lane]; --place) {
                    stack[place] = stack[place - 1];
                }
                stack[place] = {branch.children[lane], enter[lane]};
            }
            continue;
        }

        const Leaf& leaf = leaves_[~next.node];
        const auto &a = leaf.first, &b = leaf.second;
        // Solves for the weights `u` and `v` and the distance `t` in four triangles at once. The
        // distance counts in lengths of the direction, so that should be a unit vector. Where the
        // ray runs along a triangle's plane the scale is not finite, and the comparisons fail.
        const Floats px = d.y * b[2] - d.z * b[1], py = d.z * b[0] - d.x * b[2], pz = d.x * b[1] - d.y * b[0];
        const Floats scale = 1 / (a[0] * px + a[1] * py + a[2] * pz);
        const Floats tx = o.x - leaf.corner[0], ty = o.y - leaf.corner[1], tz = o.z - leaf.corner[2];
        const Floats qx = ty * a[2] - tz * a[1], qy = tz * a[0] - tx * a[2], qz = tx * a[1] - ty * a[0];
        const Floats u = (tx * px + ty * py + tz * pz) * scale;
        const Floats v = (d.x * qx + d.y * qy + d.z * qz) * scale;
        const Floats t = (b[0] * qx + b[1] * qy + b[2] * qz) * scale;
        const Ints struck =
            (u >= 0) & (v >= 0) & (u + v <= 1) & (t > 0) & (t < reach) & ((leaf.groups & ray.groups) != 0);
        for (unsigned lanes = bitsOf(struck); lanes != 0; lanes &= lanes - 1) {
            const int lane = std::countr_zero(lanes);
            // The lanes were tested against the reach from before this leaf: with hits at 5, 3 and
            // 4, the last must not replace the second.
            if (t[lane] > reach) continue;
            reach = t[lane];
            // The scale is negative when the ray runs along the normal that the order of the
            // corners gives.
            hit = Hit{leaf.triangles[lane], reach, {u[lane], v[lane]}, scale[lane] < 0};
            if (kAny) return hit;
        }
    }
    return hit;
}

// The header's `nearest` and `blocked` are compiled into other files, which cannot see the
// template's body.
template std::optional<TriangleTree::Hit> TriangleTree::trace<false>(const Ray&) const;
template std::optional<TriangleTree::Hit> TriangleTree::trace<true>(const Ray&) const;

}  // namespace host
