/*
 * Registers the canvas component and lets scene data set its order.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<Canvas> kCanvas("Canvas");

void Canvas::describe(Schema<Canvas>& schema) { schema.field("order", &Canvas::order); }

}  // namespace engine
