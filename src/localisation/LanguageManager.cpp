/*
 * Keeps one language for the whole run and passes each change on to the listeners. What must
 * outlast a single manager lies in `Shared`, in the world's run state; `instance` finds the
 * manager that goes with it, or makes one. The first manager to start chooses the language unless
 * a call has already set it, and later ones take over what was set. A text is found by its id in
 * the label table, then by language within the label.
 */
#include "localisation/LanguageManager.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "localisation/LabelsData.h"
#include "localisation/MultiLangComponent.h"

namespace Ostrevel {
namespace {

/// What all the managers of a run share.
struct Shared {
    engine::Ref<LanguageManager> instance;
    Language currentGlobalLang = Language::Russian;
    // True once a language has been set, by a manager's start or by any other call; `start` then
    // no longer chooses.
    bool initLang = false;
    std::vector<engine::Ref<MultiLangComponent>> onLanguageChanged;
};

// Finds a manager that stands in the scene but has not registered yet, as when another object asks
// before its `onEnable` has run. Inactive ones do not count.
LanguageManager* placedManager(const engine::World& world) {
    for (const auto& root : world.topLevel()) {
        for (LanguageManager* manager : root->collect<LanguageManager>()) {
            if (manager->object().isActive()) return manager;
        }
    }
    return nullptr;
}

LanguageManager& createManager(engine::World& world) {
    engine::SceneObject& holder = world.create("LanguageManager");
    world.keepAcrossScenes(holder);
    if (const auto loadingScreen = world.find("Loading")) world.keepAcrossScenes(*loadingScreen);
    return holder.add<LanguageManager>();
}

}  // namespace

const engine::Registration<LanguageManager> kLanguageManager("LanguageManager");

void LanguageManager::describe(engine::Schema<LanguageManager>& schema) {
    schema.field("autoDetectLanguage", &LanguageManager::autoDetectLanguage)
        .field("defaultLanguage", &LanguageManager::defaultLanguage)
        .field("_currentLang", &LanguageManager::currentLang_)
        .watch("currentLang", &LanguageManager::currentLang_)
        .method("SetEnglishLang", &LanguageManager::SetEnglishLang)
        .method("SetRussianLang", &LanguageManager::SetRussianLang)
        .method("SetKazakhLang", &LanguageManager::SetKazakhLang);
}

LanguageManager& LanguageManager::instance(engine::World& world) {
    // A reference, so that the manager found or made below is registered for later calls too.
    engine::Ref<LanguageManager>& registered = world.runState<Shared>().instance;
    // One placed in the scene goes first, as it carries the scene's settings; a new one would have
    // only the defaults.
    if (!registered) registered = placedManager(world);
    if (!registered) registered = createManager(world);
    return *registered;
}

Language LanguageManager::currentLang(engine::World& world) { return instance(world).currentLang_; }

void LanguageManager::setCurrentLang(engine::World& world, Language language) {
    world.services().log.debug("LanguageManager: language " + show(language));
    Shared& shared = world.runState<Shared>();
    // The shared state and the manager change before any listener hears of it, so that a refresh
    // which asks for the current language or a text gets the new one.
    shared.currentGlobalLang = language;
    shared.initLang = true;
    instance(world).currentLang_ = language;

    // A copy, since a refresh may switch other listeners on or off.
    for (const auto& listener : std::vector(shared.onLanguageChanged)) {
        // A listener's component may be gone by now, which leaves its reference empty.
        if (listener) listener->setCurrentLanguage(language);
    }
}

Language LanguageManager::GetSystemLanguage(engine::World& world) {
    const std::string& code = world.services().device.language;
    // Three codes lead to Russian. A code that is not named here, such as "de", gives the
    // manager's `defaultLanguage`.
    if (code == "be" || code == "ru" || code == "uk") return Language::Russian;
    return code == "en" ? Language::English : instance(world).defaultLanguage;
}

// The result refers into the run's table, so changes to it last, including the placeholder that
// `Get` may add. All unknown ids share the one default label. Adding to the table's labels may
// move them and leave an earlier reference dangling.
Label& LanguageManager::GetLabel(engine::World& world, int labelID) {
    LabelsData& table = LabelsData::instance(world);
    const auto found = std::ranges::find(table.labels, labelID, &Label::id);
    return found != table.labels.end() ? *found : table.defaultLabel;
}

std::string LanguageManager::GetString(engine::World& world, int labelID) {
    return GetString(world, labelID, currentLang(world));
}

std::string LanguageManager::GetString(engine::World& world, int labelID, Language lang) {
    return GetLabel(world, labelID).Get(lang);
}

std::vector<engine::Ref<MultiLangComponent>>& LanguageManager::onLanguageChanged(engine::World& world) {
    return world.runState<Shared>().onLanguageChanged;
}

void LanguageManager::onEnable() {
    Shared& shared = world().runState<Shared>();
    // The first manager enabled keeps the place; a later one does not push it out, though its own
    // `start` still runs.
    if (!shared.instance) shared.instance = this;
}

void LanguageManager::start() {
    const Shared& shared = world().runState<Shared>();
    if (shared.initLang) {
        // Setting the same language again is not idle: it copies the run's choice into the
        // registered manager, whose field may still hold a value from its scene, and refreshes the
        // listeners.
        setCurrentLang(world(), shared.currentGlobalLang);
        return;
    }
    setCurrentLang(world(), autoDetectLanguage ? GetSystemLanguage(world()) : defaultLanguage);
    log("LanguageManager: initialized. Current language: " + show(currentLang(world())));
}

}  // namespace Ostrevel
