#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/visual/shapes/GeometryBuilder.h"
#include "engine/visual/shapes/Makers.h"

namespace engine {

namespace {

/// Right and up as seen from outside.
struct Side {
    Vec3 out, right, up;
};

const Side kSides[] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

/// Every point of a box with soft edges lies `radius` off a corner of a smaller, sharp one.
class SoftBox {
public:
    SoftBox(Vec3 size, float radius) : core_(size / 2.f - radius), radius_(radius) {}

    /// One flat strip per edge, whose normals make it look round. The front and the back own their
    /// four strips and corners; the left and the right own the other four strips.
    void addBevelled(const Side& side) {
        const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (Vec2 corner : corners) add(side, corner, side.out);
        addQuad(0, 1, 2, 3);
        if (radius_ > 0 && side.out.y == 0) {
            for (Vec2 corner : corners) add(side, corner, side.up * corner.y);
            addQuad(0, 1, 5, 4);
            addQuad(2, 3, 7, 6);
        }
        if (radius_ > 0 && side.out.z != 0) {
            for (Vec2 corner : corners) add(side, corner, side.right * corner.x);
            addQuad(1, 2, 10, 9);
            addQuad(3, 0, 8, 11);
            for (int i = 0; i < 4; ++i) builder.triangle(i, i + 4, i + 8);
        }
        builder.endPatch(side.right, side.up);
    }

    /// Each side bends through half of every edge, in `steps`.
    void addRounded(const Side& side, int steps) {
        std::vector<Vec2> stations;  // Which end, and how far the normal leans toward it.
        for (int i = steps; i >= 0; --i) stations.emplace_back(-1, -std::tan(kPi / 4 * i / steps));
        for (int i = 0; i <= steps; ++i) stations.emplace_back(1, std::tan(kPi / 4 * i / steps));
        for (Vec2 v : stations) {
            for (Vec2 u : stations) {
                add(side, {u.x, v.x}, glm::normalize(side.out + side.right * u.y + side.up * v.y));
            }
        }
        builder.grid(static_cast<int>(stations.size()));
        builder.endPatch(side.right, side.up);
    }

    GeometryBuilder builder;

private:
    void add(const Side& side, Vec2 corner, Vec3 normal) {
        const Vec3 position =
            core_ * (side.out + side.right * corner.x + side.up * corner.y) + normal * radius_;
        builder.vertex(position, normal, {glm::dot(position, side.right), glm::dot(position, side.up)});
    }

    void addQuad(int a, int b, int c, int d) {
        builder.triangle(a, b, c);
        builder.triangle(a, c, d);
    }

    Vec3 core_;
    float radius_;
};

}  // namespace

Made makeBox(const Shape& shape, Detail detail) {
    const float thickness = std::min({shape.size.x, shape.size.y, shape.size.z});
    const bool rounded = shape.round > 0;
    const float radius = rounded ? std::min(shape.round, thickness / 2) : bevelOf(shape, thickness);

    SoftBox box(shape.size, rounded || detail == Detail::Fine ? radius : 0);
    for (const Side& side : kSides) {
        rounded ? box.addRounded(side, detail == Detail::Fine ? 2 : 1) : box.addBevelled(side);
    }
    // A bevel catches the light, so it is missed sooner than its depth would say.
    return {box.builder.finish(), rounded ? flattening(radius, 8) : radius};
}

}  // namespace engine
