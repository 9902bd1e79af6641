#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "host/render/scene/Space.h"

namespace host {

/// Finds what rays hit, testing four boxes or four triangles at a time.
class TriangleTree {
public:
    struct Triangle {
        std::array<Vec3, 3> corners;
        int groups;  ///< A ray hits it when their groups share a bit.
    };

    struct Ray {
        Vec3 origin, direction;
        float length;
        int groups;
    };

    struct Hit {
        int triangle;
        float distance;
        Vec2 weights;  ///< Of the second and the third corner.
        bool fromBehind;
    };

    explicit TriangleTree(std::span<const Triangle> triangles);

    std::optional<Hit> nearest(const Ray& ray) const { return trace<false>(ray); }
    bool blocked(const Ray& ray) const { return trace<true>(ray).has_value(); }

private:
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int __attribute__((vector_size(16)));

    struct Branch {
        Floats sides[2][3];  ///< Low and high, along each axis.
        int children[4];     ///< A branch, or the complement of a leaf.
    };

    struct Leaf {
        Floats corner[3], first[3], second[3];
        Ints groups, triangles;
    };

    struct Entry {
        Bounds bounds;
        int triangle;
    };

    int build(std::span<Entry> entries, std::span<const Triangle> triangles, int depth);
    static std::size_t split(std::span<Entry> entries);
    template <bool kAny>
    std::optional<Hit> trace(const Ray& ray) const;

    std::vector<Branch> branches_;
    std::vector<Leaf> leaves_;
    int root_ = 0;
};

}  // namespace host
