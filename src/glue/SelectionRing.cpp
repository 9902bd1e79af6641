/*
 * Moves its object each frame to the parent of the menu's current level image, and leaves it in
 * place while there is no such image.
 */
#include "glue/SelectionRing.h"

#include "engine/data/Registration.h"

namespace glue {

const engine::Registration<SelectionRing> kSelectionRing("SelectionRing");

void SelectionRing::describe(engine::Schema<SelectionRing>& schema) {
    schema.required("menu", &SelectionRing::menu);
}

void SelectionRing::lateUpdate() {
    if (menu->CurrentLevelImg) object().setPosition(menu->CurrentLevelImg->parent()->position());
}

}  // namespace glue
