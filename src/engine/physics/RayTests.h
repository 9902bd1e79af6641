#pragma once

#include <optional>

#include "engine/math/Math.h"

// Rays against shapes in their own space. These are exact at any size, and a direction may have any length.
// A ray that starts inside a shape passes through it.
namespace engine {

struct Geometry;

struct Crossing {
    float along = 0;  ///< In lengths of the direction.
    Vec3 normal{0};
};

bool passesNear(const Ray& ray, Vec3 point, float radius);

std::optional<Crossing> crossUnitBox(Vec3 origin, Vec3 direction);
std::optional<Crossing> crossUnitSphere(Vec3 origin, Vec3 direction);
/// Only a side that is seen stops the ray.
std::optional<Crossing> crossTriangles(Vec3 origin, Vec3 direction, const Geometry& geometry);

}  // namespace engine
