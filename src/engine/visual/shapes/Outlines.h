#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/Math.h"

// Flat figures.
namespace engine {

inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive when the points run counter-clockwise.
float signedArea(std::span<const Vec2> outline);

std::vector<Vec2> ellipse(Vec2 radii, int sides);
std::vector<Vec2> rectangle(Vec2 size);
/// Repeats a tooth round a circle, the first one upward. Its points give a share of the angle between
/// teeth, and a share of the way from the inner radius to the outer.
std::vector<Vec2> toothedOutline(int count, float inner, float outer, std::initializer_list<Vec2> tooth);

/// A point of a line that is swept into a surface. The outside lies to the right of the way.
struct Station {
    Vec2 point;
    Vec2 normal;
    float distance = 0;  ///< Along the line.
};

/// Splits a line into smooth runs at its sharp corners, and gives each corner a bevel of that width.
std::vector<std::vector<Station>> smoothRuns(std::span<const Vec2> line, bool closed, float bevel);

struct Triangulation {
    std::vector<Vec2> corners;
    std::vector<int> triangles;
};

/// The first loop runs counter-clockwise; the others are holes in it, and run clockwise.
Triangulation triangulate(std::span<const std::vector<Vec2>> loops);

}  // namespace engine
