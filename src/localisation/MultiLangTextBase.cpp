#include "localisation/MultiLangTextBase.h"

#include "localisation/LabelCheck.h"
#include "localisation/LanguageManager.h"

namespace Ostrevel {

void MultiLangTextBase::SetLabelId(int id) {
    labelID_ = id;
    Refresh();
}

void MultiLangTextBase::Refresh() {
    const std::string text = LanguageManager::GetString(world(), labelID_);
    VisualizeString(text);
}

void MultiLangTextBase::readLabel(const engine::Node& node, engine::Reading& reading) {
    labelID_ = readLabelId(node, reading);
}

}  // namespace Ostrevel
