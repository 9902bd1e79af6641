/*
 * Slides the panel along world X until it enters "end_point_hid", which uncovers the box's slot
 * and gives the panel a Body. From then on partPulled refuses drags and lets a hit on
 * "Blob_noisy_shadow" sound.
 */
#include "puzzles/slides/mouseDrag_hid.h"

#include "boxlevels/Level_5_2.h"
#include "engine/data/Registration.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/InputBlocked.h"

namespace puzzles {

const engine::Registration<mouseDrag_hid> kmouseDrag_hid("mouseDrag_hid");

void mouseDrag_hid::describe(engine::Schema<mouseDrag_hid>& schema) {
    describeDrag(schema, "minX", "maxX");
    schema.required("Box", &mouseDrag_hid::Box).watch("partPulled", &mouseDrag_hid::partPulled);
}

void mouseDrag_hid::onDrag() {
    if (partPulled || inputBlocked(world())) return;
    shift(Coordinate::WorldX, takeMovement().x);
}

void mouseDrag_hid::onTriggerEnter(engine::SceneObject& other) {
    // The flag keeps a second entry from uncovering the slot and adding a Body again.
    if (partPulled || other.name() != "end_point_hid") return;
    Box->get<boxlevels::Level_5_2>().uncoverSlot();
    partPulled = true;
    object().add<engine::Body>();
}

void mouseDrag_hid::onCollisionEnter(engine::SceneObject& other) {
    if (partPulled && other.name() == "Blob_noisy_shadow") engine::playSound(object());
}

}  // namespace puzzles
