#pragma once

#include "engine/scene/Component.h"
#include "localisation/Language.h"

namespace Ostrevel {

/// The base of whatever follows the language. It refreshes when it becomes live, and at each change
/// while it is.
class MultiLangComponent : public engine::Component {
public:
    virtual void Refresh() {}

protected:
    Language currentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(Language language);

    void onEnable() override;
    void onDisable() override;

    /// A scene may give the language that an editor would preview; in play the manager's language
    /// replaces it as soon as the component is enabled.
    template <class T>
    static void describeLanguage(engine::Schema<T>& schema) {
        schema.field("_currentLanguage", &MultiLangComponent::currentLanguage_);
    }

private:
    friend class LanguageManager;

    Language currentLanguage_ = Language::Russian;
};

}  // namespace Ostrevel
