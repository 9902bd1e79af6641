/*
 * Looks up the label's text through the language manager, upper-cases it if `toUpper` asks, and
 * hands it to the subclass's `VisualizeString`, which alone knows where text goes.
 */
#include "localisation/MultiLangTextBase.h"

#include "engine/ui/UpperCase.h"
#include "localisation/LabelCheck.h"
#include "localisation/LanguageManager.h"

namespace Ostrevel {

void MultiLangTextBase::SetLabelId(int id) {
    labelID_ = id;
    Refresh();
}

void MultiLangTextBase::Refresh() {
    const std::string text = LanguageManager::GetString(world(), labelID_);
    VisualizeString(toUpper ? engine::upperCase(text) : text);
}

void MultiLangTextBase::readLabel(const engine::Node& node, engine::Reading& reading) {
    labelID_ = readLabelId(node, reading);
}

}  // namespace Ostrevel
