/*
 * Registers the raw image and adds its texture to the fields shared by graphics.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<RawImage> kRawImage("RawImage");

void RawImage::describe(Schema<RawImage>& schema) {
    describeGraphic(schema);
    schema.field("texture", &RawImage::texture);
}

}  // namespace engine
