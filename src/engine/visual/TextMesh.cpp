/*
 * Registers TextMesh and reads its fields, leaving those of its Lettering base to
 * describeLettering.
 */
#include "engine/visual/TextMesh.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<TextMesh> kTextMesh("TextMesh");

void TextMesh::describe(Schema<TextMesh>& schema) {
    describeLettering(schema);
    schema.field("height", &TextMesh::height).field("width", &TextMesh::width);
    schema.field("maxHeight", &TextMesh::maxHeight);
    schema.field("color", &TextMesh::color).field("glow", &TextMesh::glow);
}

}  // namespace engine
