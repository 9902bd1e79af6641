/*
 * Registers the image component and binds its picture, border, shadow and gradient settings to
 * scene data.
 */
#include "engine/ui/Image.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<Image> kImage("Image");

void Image::describe(Schema<Image>& schema) {
    describeGraphic(schema);
    schema.field("sprite", &Image::sprite).field("keepAspect", &Image::keepAspect);
    schema.field("slice", &Image::slice).field("sliceInPicture", &Image::sliceInPicture);
    schema.field("radius", &Image::radius).field("shadow", &Image::shadow);
    schema.field("border", &Image::border).field("borderColor", &Image::borderColor);
    schema.field("gradient", &Image::gradient).field("gradientAngle", &Image::gradientAngle);
    // A shorthand for one even colour: the same node is read into both ends of the gradient.
    schema.custom("fill", [](Image& image, const Node& node, Reading& reading) {
        for (Color& end : image.gradient) read(node, reading, end);
    });
}

}  // namespace engine
