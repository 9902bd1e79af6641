#pragma once

#include "localisation/MultiLangTextBase.h"

namespace Ostrevel {

/// Writes a label into the text mesh of its object.
class MultiLangTextMesh : public MultiLangTextBase {
public:
    static void describe(engine::Schema<MultiLangTextMesh>& schema);

private:
    void VisualizeString(const std::string& str) override;
};

}  // namespace Ostrevel
