/*
 * Registers the debug label and lets scene data set its text and font size.
 */
#include "engine/ui/DebugLabel.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<DebugLabel> kDebugLabel("DebugLabel");

void DebugLabel::describe(Schema<DebugLabel>& schema) {
    schema.field("text", &DebugLabel::text).field("fontSize", &DebugLabel::fontSize);
}

}  // namespace engine
