/*
 * Draws the item along world Y while its two flags and the input block allow it. Entering
 * "end_point_sh" offers it to the inventory under its object's name.
 */
#include "puzzles/slides/mouseDrag_y_axis.h"

#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/InputBlocked.h"
#include "shell/InventoryScript.h"

namespace puzzles {

const engine::Registration<mouseDrag_y_axis> kmouseDrag_y_axis("mouseDrag_y_axis");

void mouseDrag_y_axis::describe(engine::Schema<mouseDrag_y_axis>& schema) {
    using S = mouseDrag_y_axis;
    describeDrag(schema, "minY", "maxY");
    schema.required("Inventory", &S::Inventory);
    schema.field("shtiftPressed", &S::shtiftPressed).field("shtiftReleased", &S::shtiftReleased);
}

void mouseDrag_y_axis::onDrag() {
    if (!shtiftPressed || shtiftReleased || inputBlocked(world())) return;
    shift(Coordinate::WorldY, takeMovement().y);
}

void mouseDrag_y_axis::onTriggerEnter(engine::SceneObject& other) {
    if (other.name() != "end_point_sh") return;
    // A refusal leaves the item active. The offer is made on entry, so the item has to leave the
    // trigger and enter it again for another try.
    if (!Inventory->get<shell::InventoryScript>().PutItemToInventory(object().name(), true)) return;
    object().setActive(false);
    // Played from "GUI", as this object has just been switched off.
    engine::playSound(named("GUI"));
}

}  // namespace puzzles
