/*
 * Registers Projector and reads its fields; a caster must be given.
 */
#include "engine/visual/Projector.h"

#include "engine/data/Registration.h"
#include "engine/visual/Limits.h"

namespace engine {

const Registration<Projector> kProjector("Projector");

void Projector::describe(Schema<Projector>& schema) {
    schema.required("caster", &Projector::caster).field("angle", &Projector::angle);
    schema.field("width", &Projector::width).field("range", &Projector::range);
    // The angle must be in range even when width is set and the beam is parallel. Width has no
    // check here, as 0 selects the angle.
    schema.field("color", &Projector::color).check([](Projector& self, const Node& node) {
        requireWithin(node, "angle", self.angle, 1, 170);
        requirePositive(node, "range", {self.range});
    });
}

}  // namespace engine
