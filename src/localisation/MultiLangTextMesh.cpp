/*
 * Writes the label text that `Refresh` hands down into the object's text mesh; on an object
 * without one, a refresh changes nothing.
 */
#include "localisation/MultiLangTextMesh.h"

#include "engine/data/Registration.h"
#include "engine/visual/TextMesh.h"

namespace Ostrevel {

const engine::Registration<MultiLangTextMesh> kMultiLangTextMesh("MultiLangTextMesh");

void MultiLangTextMesh::describe(engine::Schema<MultiLangTextMesh>& schema) { describeLabel(schema); }

void MultiLangTextMesh::VisualizeString(const std::string& str) {
    if (auto* mesh = object().tryGet<engine::TextMesh>()) mesh->text = str;
}

}  // namespace Ostrevel
