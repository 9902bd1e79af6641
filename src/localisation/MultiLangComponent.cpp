/*
 * Keeps a component on the manager's list of listeners while it is enabled, and refreshes it with
 * each language it is given.
 */
#include "localisation/MultiLangComponent.h"

#include "localisation/LanguageManager.h"

namespace Ostrevel {

void MultiLangComponent::setCurrentLanguage(Language language) {
    currentLanguage_ = language;
    Refresh();
}

void MultiLangComponent::onEnable() {
    // Changes made while it was disabled did not reach it, so it asks for the language itself.
    setCurrentLanguage(LanguageManager::currentLang(world()));
    LanguageManager::onLanguageChanged(world()).emplace_back(this);
}

void MultiLangComponent::onDisable() {
    // Also drops the entries whose component no longer exists.
    std::erase_if(LanguageManager::onLanguageChanged(world()),
                  [this](const auto& listener) { return !listener || listener.get() == this; });
}

}  // namespace Ostrevel
