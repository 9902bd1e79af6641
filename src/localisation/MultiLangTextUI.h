#pragma once

#include "localisation/MultiLangTextBase.h"

namespace Ostrevel {

/// Writes a label into the UI text of its object.
class MultiLangTextUI : public MultiLangTextBase {
public:
    static void describe(engine::Schema<MultiLangTextUI>& schema);

private:
    void VisualizeString(const std::string& str) override;
};

}  // namespace Ostrevel
