/*
 * Registers lamps, checks their settings and computes a flickering intensity. The flicker depends
 * only on time and place, so no state is kept between calls.
 */
#include "engine/visual/Light.h"

#include <cmath>

#include "engine/data/Registration.h"
#include "engine/visual/Limits.h"

namespace engine {

const Registration<Light> kLight("Light");

float Light::intensityAt(float seconds) const {
    if (flicker == 0) return intensity;
    // The place sets the phase, so that two torches do not waver in step.
    const float t = seconds + glm::dot(object().position(), Vec3(1.3f, 2.1f, 0.7f));
    // The weights add up to 1, so the wave stays within -1 and 1: intensity 5 with flicker 0.2
    // stays between 4 and 6.
    const float wave = 0.5f * std::sin(t * 7.3f) + 0.3f * std::sin(t * 12.7f) + 0.2f * std::sin(t * 23.9f);
    return intensity * (1 + flicker * wave);
}

void Light::describe(Schema<Light>& schema) {
    schema.custom("kind", [](Light& self, const Node& node, Reading&) {
        // The words follow the order of Kind.
        self.kind = node.choice<Kind>({"point", "spot", "directional"});
    });
    schema.field("color", &Light::color).field("intensity", &Light::intensity).field("range", &Light::range);
    schema.field("angle", &Light::angle).field("radius", &Light::radius).field("flicker", &Light::flicker);
    schema.field("shadows", &Light::shadows).check([](Light& self, const Node& node) {
        requirePositive(node, "range", {self.range});
        requireWithin(node, "angle", self.angle, 1, 175);
        requireWithin(node, "radius", self.radius, 0, 10);
        // Above 1 the flicker could push the intensity below zero.
        requireWithin(node, "flicker", self.flicker, 0, 1);
    });
}

}  // namespace engine
