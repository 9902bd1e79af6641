#pragma once

#include <string>

#include "localisation/MultiLangComponent.h"

namespace Ostrevel {

/// Shows a label in the current language.
class MultiLangTextBase : public MultiLangComponent {
public:
    bool toUpper = false;

    int labelID() const { return labelID_; }
    /// The text changes at once, even while the object is inactive.
    void SetLabelId(int id);
    void Refresh() override;

protected:
    virtual void VisualizeString(const std::string& str) = 0;

    template <class T>
    static void describeLabel(engine::Schema<T>& schema) {
        describeLanguage(schema);
        schema.custom("labelID", &MultiLangTextBase::readLabel)
            .watch("labelID", &MultiLangTextBase::labelID)
            .field("toUpper", &MultiLangTextBase::toUpper)
            .method("SetLabelId", &MultiLangTextBase::SetLabelId);
    }

private:
    void readLabel(const engine::Node& node, engine::Reading& reading);

    int labelID_ = 0;
};

/// Gives the label-driven text on that object another label.
inline void setLabel(const engine::SceneObject& caption, int id) {
    caption.get<MultiLangTextBase>().SetLabelId(id);
}

inline int labelOf(const engine::SceneObject& caption) { return caption.get<MultiLangTextBase>().labelID(); }

}  // namespace Ostrevel
