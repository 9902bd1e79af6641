/*
 * Lets scene data set a shadow's colour, offset and blur.
 */
#include "engine/ui/Shadow.h"

#include "engine/data/Schema.h"

namespace engine {

void Shadow::describe(Schema<Shadow>& schema) {
    schema.field("color", &Shadow::color).field("offset", &Shadow::offset).field("blur", &Shadow::blur);
}

}  // namespace engine
