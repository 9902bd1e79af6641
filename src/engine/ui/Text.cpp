/*
 * Registers the text component, whose fields come from Graphic, from Lettering and from itself.
 */
#include "engine/ui/Text.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<Text> kText("Text");

void Text::describe(Schema<Text>& schema) {
    describeGraphic(schema);
    describeLettering(schema);
    schema.field("fontSize", &Text::fontSize).field("wrap", &Text::wrap).field("shadow", &Text::shadow);
}

}  // namespace engine
