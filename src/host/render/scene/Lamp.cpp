/*
 * Turns the lights of a world into lamps and tells how strongly they reach a point or a box.
 * Directional lights become lamps very far off, so that the same sums serve them too. The box
 * estimates are for choosing among lamps: `brightestOn` finds the measure that `countsOn` compares
 * with. `Lighting::at` adds the lamps up at one point.
 */
#include "host/render/scene/Lamp.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Light.h"
#include "host/render/scene/Tone.h"

namespace host {

using engine::Light;

namespace {

constexpr float kFarAway = 1000;

// Taking the square saves a root. It is 1 at the lamp, 0.5625 / 11 or about 0.05 at half the
// range, and 0 from the range on.
float falloff(float shareOfRangeSquared) {
    const float window = std::max(1 - shareOfRangeSquared, 0.f);
    return window * window / (1 + 40 * shareOfRangeSquared);
}

Lamp lampOf(const Light& light) {
    const Vec3 color = toLinear(light.color) * std::max(light.intensity, 0.f);
    const Vec3 way = light.object().forward();
    Lamp lamp;
    if (light.kind == Light::Kind::Directional) {
        lamp = Lamp::directional(way, color);
        // Scaled with the distance, so the lamp looks as wide as one of the light's own radius
        // seen from 3 away.
        lamp.radius = light.radius * kFarAway / 3;
    } else {
        lamp = {.position = light.object().position(),
                .color = color * Lamp::kPeak,
                .inverseRangeSquared = 1 / std::max(light.range * light.range, 1e-8f),
                .radius = light.radius};
    }
    if (light.kind == Light::Kind::Spot) {
        const float outer = std::cos(engine::toRadians(light.angle / 2));
        const float inner = std::cos(engine::toRadians(light.angle / 2) * 0.55f);
        // Packed so that a dot product and a sum give 0 at the cone's edge and 1 from 0.55 of the
        // half-angle inwards. For 60 degrees, that is from 30 down to 16.5 degrees off the axis.
        lamp.cone = Vec4(way, -outer) / (inner - outer);
    }
    lamp.id = &light;
    lamp.shadows = light.shadows && lamp.isMajor();
    return lamp;
}

}  // namespace

Lamp Lamp::directional(Vec3 way, Vec3 color) {
    // `way` must not be zero, as it has no direction to normalise.
    return {.position = glm::normalize(way) * -kFarAway, .color = color};
}

Vec3 Lamp::power() const {
    constexpr float kDirectionalReach = 300;
    // Otherwise it is the colour times the range squared; a directional lamp counts as if its
    // range were about 17.
    return isDirectional() ? color * kDirectionalReach : color / inverseRangeSquared;
}

float Lamp::strengthAt(Vec3 point) const {
    const Vec3 away = point - position;
    // The tiny addition keeps the root below from being zero at the lamp itself.
    const float squared = glm::dot(away, away) + 1e-12f;
    const float beam = std::clamp(glm::dot(away, Vec3(cone)) / std::sqrt(squared) + cone.w, 0.f, 1.f);
    return falloff(squared * inverseRangeSquared) * beam * beam;
}

float Lamp::peakOn(const Bounds& box) const {
    const Vec3 away = nearestIn(box, position) - position;
    // Neither the cone nor the facing is considered. Because of the 0.3, even a black lamp has a
    // peak within its range.
    return falloff(glm::dot(away, away) * inverseRangeSquared) * (color.r + color.g + color.b + 0.3f);
}

float Lamp::weightFor(const Bounds& box) const {
    // A tiny lamp lights only a speck of a wall.
    const float share = 1 / (1 + glm::dot(box.size(), box.size()) * inverseRangeSquared);
    return peakOn(box) * share;
}

bool Lamp::countsOn(const Bounds& box, float brightest) const {
    const float peak = peakOn(box);
    // Without the first test, a lamp out of range would count wherever the brightest is 0.
    return peak > 0 && peak >= kFaintShare * brightest;
}

float brightestOn(std::span<const Lamp> lamps, const Bounds& box) {
    float brightest = 0;
    for (const Lamp& lamp : lamps) brightest = std::max(brightest, lamp.peakOn(box));
    return brightest;
}

Lighting Lighting::of(const engine::World& world) {
    std::vector<const Light*> lights;
    world.forEachLive<Light>([&](const Light& light) { lights.push_back(&light); });
    // Sorting by address makes the order independent of the walk through the world.
    std::ranges::sort(lights);

    const engine::Environment& environment = world.environment();
    Lighting lighting{.ambient = toLinear(environment.ambient),
                      .bounce = Vec3(environment.bounce),
                      .exposure = environment.exposure};
    for (const Light* light : lights) {
        lighting.lamps.push_back(lampOf(*light));
        // Kept apart from the lamp's colour, which holds the steady intensity: 1.5 now against 2
        // gives 0.75. Each entry belongs to the lamp of the same index.
        lighting.flicker.push_back(light->intensity > 0 ? light->intensityAt(world.time()) / light->intensity
                                                        : 1);
    }
    return lighting;
}

Lighting Lighting::studio() {
    return {.lamps = {Lamp::directional({0.5f, -0.7f, 0.6f}, {1.15f, 1.05f, 0.9f}),
                      Lamp::directional({-0.8f, 0.1f, 0.5f}, {0.2f, 0.25f, 0.33f}),
                      Lamp::directional({-0.5f, -0.5f, -0.7f}, {0.8f, 0.85f, 1})},
            .flicker = {1, 1, 1},
            .ambient = {0.3f, 0.3f, 0.33f}};
}

// Flicker and shadows are left out. A surface that squarely faces a lamp gets 0.85 of its strength
// there, one turned away 0.1.
Vec3 Lighting::at(Vec3 point, Vec3 normal) const {
    Vec3 sum = ambient;
    for (const Lamp& lamp : lamps) {
        const float facing = glm::dot(normal, engine::normalised(lamp.position - point));
        // A little of each lamp comes back from the room, whichever way the surface faces.
        sum += lamp.color * (lamp.strengthAt(point) * (0.75f * std::max(facing, 0.f) + 0.1f));
    }
    return sum * exposure;
}

}  // namespace host
