#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "localisation/Label.h"

namespace Ostrevel {

class MultiLangComponent;

/// Holds the current language, picks it at the first start of the run and tells every localised
/// component when it changes. The choice outlives scenes but is never saved.
class LanguageManager : public engine::Component {
public:
    bool autoDetectLanguage = true;
    /// For devices that speak none of ours, and when detection is off.
    Language defaultLanguage = Language::Russian;

    /// The registered manager; a scene without one gets one that lasts for the run.
    static LanguageManager& instance(engine::World& world);
    static Language currentLang(engine::World& world);
    static void setCurrentLang(engine::World& world, Language language);
    static Language GetSystemLanguage(engine::World& world);

    /// An id that the table lacks gives the default label, whose texts are empty.
    static Label& GetLabel(engine::World& world, int labelID);
    static std::string GetString(engine::World& world, int labelID);
    static std::string GetString(engine::World& world, int labelID, Language lang);

    /// Those who are told of each change, in this order.
    static std::vector<engine::Ref<MultiLangComponent>>& onLanguageChanged(engine::World& world);

    void SetEnglishLang() { setCurrentLang(world(), Language::English); }
    void SetRussianLang() { setCurrentLang(world(), Language::Russian); }
    void SetKazakhLang() { setCurrentLang(world(), Language::Kazakh); }

    static void describe(engine::Schema<LanguageManager>& schema);

private:
    void onEnable() override;
    void start() override;

    Language currentLang_ = Language::Russian;
};

}  // namespace Ostrevel
