/*
 * Writes the label text that `Refresh` hands down into the object's UI text; on an object without
 * one, a refresh changes nothing.
 */
#include "localisation/MultiLangTextUI.h"

#include "engine/data/Registration.h"
#include "engine/ui/Text.h"

namespace Ostrevel {

const engine::Registration<MultiLangTextUI> kMultiLangTextUI("MultiLangTextUI");

void MultiLangTextUI::describe(engine::Schema<MultiLangTextUI>& schema) { describeLabel(schema); }

void MultiLangTextUI::VisualizeString(const std::string& str) {
    if (auto* text = object().tryGet<engine::Text>()) text->text = str;
}

}  // namespace Ostrevel
