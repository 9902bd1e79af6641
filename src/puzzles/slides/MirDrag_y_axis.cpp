/*
 * Moves the mirror along local Z by dragging. Each update looks for the far end, where the mirror
 * goes to the inventory, and after a release springs it back to the position stored at the start.
 */
#include "puzzles/slides/MirDrag_y_axis.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/SpringBack.h"
#include "shell/InventoryScript.h"

namespace puzzles {

const engine::Registration<MirDrag_y_axis> kMirDrag_y_axis("MirDrag_y_axis");

void MirDrag_y_axis::describe(engine::Schema<MirDrag_y_axis>& schema) {
    describeDrag(schema, "minY", "maxY");
    schema.required("Inventory", &MirDrag_y_axis::Inventory).required("GUI", &MirDrag_y_axis::GUI);
    schema.ignores({"mir_moved"});
}

void MirDrag_y_axis::onPress() {
    grab();
    restorePosition = false;
}

void MirDrag_y_axis::update() {
    // Asked on each update, so a refused mirror is offered again while it stays at travel.max.
    if (valueOf(Coordinate::LocalZ) == travel.max) PutMirrorToInventory();
    if (restorePosition) restorePosition = !springBack(object(), originalPosition, 5);
}

void MirDrag_y_axis::PutMirrorToInventory() {
    // A refusal leaves the mirror active, so it can still spring back.
    if (!Inventory->get<shell::InventoryScript>().PutItemToInventory(object().name(), true)) return;
    engine::playSound(*GUI);
    object().setActive(false);
}

}  // namespace puzzles
