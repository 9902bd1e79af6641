#pragma once

#include <span>
#include <vector>

#include "host/render/scene/Space.h"

namespace engine {
class World;
}

namespace host {

/// How many lamps one mesh can take, and for how many of those its shadows are baked.
inline constexpr int kLampsPerMesh = 12;
inline constexpr int kBakedLampsPerMesh = 8;
/// A lamp that gives a mesh less than this share of what its brightest lamp gives it is left out: it
/// would cost each pixel as much as that one and change none.
inline constexpr float kFaintShare = 0.01f;

/// A light of any kind as a point source; a directional one stands far away.
struct Lamp {
    /// The brightness at the source, for an intensity of 1.
    static constexpr float kPeak = 3;

    const void* id = nullptr;
    Vec3 position;
    Vec3 color;  ///< Linear, times the intensity.
    float inverseRangeSquared = 0;
    /// The share of light that leaves in direction d is dot(d, cone.xyz) + cone.w, held within 0 to 1.
    Vec4 cone{0, 0, 0, 1};
    float radius = 0;
    bool shadows = false;

    bool operator==(const Lamp&) const = default;

    static Lamp directional(Vec3 way, Vec3 color);

    bool isDirectional() const { return inverseRangeSquared == 0; }
    /// Whether it lights a room, and not just what is beside it.
    bool isMajor() const { return inverseRangeSquared < 1; }
    /// A measure of all the light that it gives.
    Vec3 power() const;

    /// The share of `color` that arrives. The surface shader does the same sum.
    float strengthAt(Vec3 point) const;
    /// The most that it gives any point of the box; zero when it does not reach it. An unlit lamp still
    /// counts a little.
    float peakOn(const Bounds& box) const;
    /// For choosing between lamps: the peak, less for a box much larger than its reach.
    float weightFor(const Bounds& box) const;
    /// Whether it shows on the box, where the brightest of its lamps gives `brightest`.
    bool countsOn(const Bounds& box, float brightest) const;
};

/// The most that any of the lamps gives any point of the box.
float brightestOn(std::span<const Lamp> lamps, const Bounds& box);

/// The light of one frame.
struct Lighting {
    std::vector<Lamp> lamps;     ///< In an order that lasts.
    std::vector<float> flicker;  ///< Each lamp's brightness at this moment, around 1.
    Vec3 ambient;
    Vec3 bounce{0};  ///< Multiplies the baked bounce.
    float exposure = 1;

    bool operator==(const Lighting&) const = default;

    static Lighting of(const engine::World& world);
    /// For a model seen along +Z.
    static Lighting studio();

    /// What a surface receives, without shadows.
    Vec3 at(Vec3 point, Vec3 normal) const;
};

}  // namespace host
