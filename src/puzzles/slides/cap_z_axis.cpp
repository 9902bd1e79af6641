/*
 * Slides the lid along local Z once the room's hammerTaken is set. At travel.min the cover gets a
 * Body and sounds, and further drags are refused.
 */
#include "puzzles/slides/cap_z_axis.h"

#include "engine/data/Registration.h"
#include "engine/physics/Body.h"
#include "engine/sound/AudioSource.h"
#include "rooms/Door_D3.h"

namespace puzzles {

const engine::Registration<cap_z_axis> kcap_z_axis("cap_z_axis");

void cap_z_axis::describe(engine::Schema<cap_z_axis>& schema) {
    describeDrag(schema, "minZ", "maxZ");
    schema.required("cover", &cap_z_axis::cover).watch("capIsOpened", &cap_z_axis::capIsOpened);
}

void cap_z_axis::update() {
    // Without the flag, each update at the end of the travel would add a Body and play the sound
    // again.
    if (capIsOpened || valueOf(Coordinate::LocalZ) != travel.min) return;
    cover->add<engine::Body>();
    engine::playSound(*cover);
    capIsOpened = true;
}

void cap_z_axis::onDrag() {
    if (capIsOpened || !named("D3").get<rooms::Door_D3>().hammerTaken) return;
    shift(Coordinate::LocalZ, -takeMovement().x);
}

}  // namespace puzzles
