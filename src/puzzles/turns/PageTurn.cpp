/*
 * Turns a page by sideways dragging and, while restoreRotation is set, springs it to one of two
 * rest rotations.
 */
#include "puzzles/turns/PageTurn.h"

#include "engine/data/Registration.h"
#include "puzzles/mechanics/SpringBack.h"

namespace puzzles {

const engine::Registration<PageTurn> kPageTurn("PageTurn");

void PageTurn::describe(engine::Schema<PageTurn>& schema) {
    describeDrag(schema, "minY", "maxY");
    schema.required("RemoteController", &PageTurn::RemoteController);
    schema.field("finalRotation", &PageTurn::finalRotation);
    schema.watch("restoreRotation", &PageTurn::restoreRotation);
}

void PageTurn::update() {
    if (!restoreRotation) return;
    // At -0.5 the page goes on to finalRotation with the collider enabled; at -0.9 it returns to
    // originalRotation with it disabled.
    const bool turned = valueOf(Coordinate::TurnY) >= -0.77f;
    RemoteController->setEnabled(turned);
    restoreRotation = !springBack(object(), turned ? finalRotation : originalRotation, 10);
}

}  // namespace puzzles
