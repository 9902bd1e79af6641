/*
 * Checks how a language is chosen, kept and shown: from the device's language at first, then by
 * the manager, which outlives the scenes. Labels come from YAML tables found through a resource,
 * and components on texts and objects refresh when the language is set. The resource and the
 * device's language must be set before the scene under test is loaded, so each test builds its
 * world first and loads afterwards.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "engine/visual/TextMesh.h"
#include "localisation/LanguageManager.h"
#include "localisation/MultiLangTextBase.h"
#include "support/TestWorld.h"

namespace Ostrevel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using tests::TestWorld;

// Each label has all three languages, since loading a scene refuses a label with a gap.
const TestWorld::Files kLabels = {{"labels/words.yaml",
                                   "1: {en: door, ru: дверь, kk: есік}\n"
                                   "2: {en: key, ru: ключ, kk: кілт}"}};

/// A world whose resource "LabelsData" is that folder, and whose scene comes in after that is set.
struct LabelledWorld : TestWorld {
    // Starts on an empty scene and only stores the given one as "texts", which leaves time to set
    // the resource before load() brings it in.
    LabelledWorld(const std::string& scene, Files files = kLabels, const std::string& folder = "labels")
        : TestWorld("[]", with(std::move(files), scene)) {
        game.resources.emplace("LabelsData", engine::Node::scalar({}, folder));
    }

    // Static because it runs while the base class is still waiting for its arguments.
    static Files with(Files files, const std::string& scene) {
        files["scenes/texts.yaml"] = scene;
        return files;
    }

    void load() {
        world.loadScene("texts");
        step(2);
    }
    const std::string& text(std::string_view name) const { return get<engine::Text>(name).text; }
};

TEST(Localisation, TheDeviceChoosesTheFirstLanguage) {
    const std::pair<const char*, Language> cases[] = {{"en", Language::English}, {"ru", Language::Russian},
                                                      {"be", Language::Russian}, {"uk", Language::Russian},
                                                      {"kk", Language::English}, {"fr", Language::English}};
    for (const auto& [code, expected] : cases) {
        // A new world for each code, as a language once chosen outlasts a scene load. Belarusian
        // and Ukrainian devices get Russian; a Kazakh one gets English, though Kazakh can be
        // chosen later.
        LabelledWorld test("[{LanguageManager: {defaultLanguage: English}}]");
        test.services.device.language = code;
        test.load();
        EXPECT_EQ(LanguageManager::currentLang(test.world), expected) << code;
    }
}

TEST(Localisation, TextsFollowTheChoiceThroughSleepAndSceneLoads) {
    LabelledWorld test(R"(
- {name: manager, LanguageManager: {}}
- {name: caption, Text: {}, MultiLangTextUI: {labelID: 1, toUpper: true, _currentLanguage: Kazakh}}
- {name: sleeper, Text: {}, MultiLangTextUI: {labelID: 2}}
- {name: sign, TextMesh: {}, MultiLangTextMesh: {labelID: 2}}
- MultiLangObject: {_currentLanguage: Kazakh, translations: [{lang: English, obj: ./flag}, {lang: Kazakh}]}
  children: [{name: flag}]
)");
    test.load();
    // The scene stores Kazakh as the component's current language, but the manager's choice wins.
    // The label "door" is also put in capitals.
    EXPECT_EQ(test.text("caption"), "DOOR");
    EXPECT_TRUE(test.object("flag").isActive());

    test.object("sleeper").setActive(false);
    test.get<LanguageManager>("manager").SetKazakhLang();
    EXPECT_EQ(test.text("caption"), "ЕСІК");
    EXPECT_EQ(test.get<engine::TextMesh>("sign").text, "кілт");
    // The Kazakh record names no object, so the flag, which belongs to English, is switched off.
    EXPECT_FALSE(test.object("flag").isActive());
    // A sleeping text misses the change and keeps its old words until it is switched on again.
    EXPECT_EQ(test.text("sleeper"), "key");
    test.object("sleeper").setActive(true);
    EXPECT_EQ(test.text("sleeper"), "кілт");

    // The scene brings its manager again, yet the choice of Kazakh must survive.
    test.load();
    EXPECT_EQ(test.text("caption"), "ЕСІК");
}

TEST(Localisation, SettingTheLanguageInForceLogsAndRefreshesAgain) {
    LabelledWorld test("[{name: caption, Text: {}, MultiLangTextUI: {labelID: 2}}]");
    test.load();
    const Language language = LanguageManager::currentLang(test.world);
    // Overwritten by hand, so the label can only come back if setting the same language refreshes
    // the texts.
    test.get<engine::Text>("caption").text = "scribbled";
    test.debugLines.clear();

    LanguageManager::setCurrentLang(test.world, language);
    EXPECT_EQ(test.text("caption"), LanguageManager::GetString(test.world, 2));
    EXPECT_EQ(test.debugLines, std::vector{"LanguageManager: language " + show(language)});
}

TEST(Localisation, ALabelKeepsTheFirstTextOfALanguageAndItsCopyTheLast) {
    Label fresh(5);
    // A label made from an id alone gives empty texts, not the "not translated " that a label with
    // some translations gives.
    for (Language language : kLanguages) EXPECT_EQ(fresh.Get(language), "") << show(language);

    Label twice;
    twice.translations = {{Language::English, "first"}, {Language::English, "second"}};
    EXPECT_EQ(twice.Get(Language::English), "first");
    EXPECT_EQ(twice.Get(Language::Kazakh), "not translated ");
    // Asking for a missing language adds a record for it, so two become three. The next request
    // finds that record and adds nothing.
    EXPECT_EQ(twice.translations.size(), 3u);
    twice.Get(Language::Kazakh);
    EXPECT_EQ(twice.translations.size(), 3u);

    const Label copy = twice.CopyWithOtherId(9);
    EXPECT_EQ(copy.id, 9);
    // The copy holds one record for each language. Of the two English texts the later one stays,
    // and Russian is there although the original never had it.
    EXPECT_EQ(copy.translations.front().value, "second");
    EXPECT_EQ(copy.Keys(), (std::vector{Language::English, Language::Russian, Language::Kazakh}));
}

TEST(Localisation, ASceneWithoutAManagerGetsOneThatLasts) {
    TestWorld::Files files = kLabels;
    files["scenes/placed.yaml"] = "[{name: placed, LanguageManager: {defaultLanguage: Kazakh}}]";
    LabelledWorld test("[{name: caption, Text: {}, MultiLangTextUI: {labelID: 1}}]", files);
    test.load();
    // The scene has no manager, so one was made for it. The second load must find that one and not
    // make another.
    const auto manager = test.world.find("LanguageManager");
    test.load();
    EXPECT_TRUE(manager);
    EXPECT_EQ(test.world.allNamed("LanguageManager").size(), 1u);
    EXPECT_EQ(test.text("caption"), "door");

    // A manager that a later scene brings only applies the language chosen before.
    test.debugLines.clear();
    test.world.loadScene("placed");
    test.step(2);
    // The first manager stays in charge. The placed one's default of Kazakh is ignored, and
    // English is applied and logged once more.
    EXPECT_EQ(&LanguageManager::instance(test.world).object(), manager.get());
    EXPECT_EQ(test.debugLines, std::vector<std::string>{"LanguageManager: language English"});
}

TEST(Localisation, GapsInATableHaveFallbacks) {
    // Both files give label 1, and the text in a.yaml counts. The table is asked without load(),
    // which refuses such a repeat, as the next test shows.
    LabelledWorld test("[]", {{"other/a.yaml", "1: {en: first}"}, {"other/b.yaml", "1: {en: second}"}},
                       "other");
    EXPECT_EQ(LanguageManager::GetString(test.world, 1, Language::English), "first");
    EXPECT_EQ(LanguageManager::GetString(test.world, 1, Language::Kazakh), "not translated ");
    // An unknown label gives an empty text, while a known one without the language gives "not
    // translated ".
    EXPECT_EQ(LanguageManager::GetString(test.world, 7, Language::Kazakh), "");
}

TEST(Localisation, LoadingASceneReportsFaultyLabels) {
    // A label with a gap, a label given twice, and a scene that asks for a label no table has.
    // Each message must name the file and line at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"3: {en: a, ru: b}", "labels/zoo.yaml:1: label 3 has no text in Kazakh"},
        {"2: {en: a, ru: b, kk: c}", "labels/zoo.yaml:1: label 2 is already given in labels/words"},
        {"4: {en: a, ru: b, kk: c}", "scenes/texts.yaml:1: there is no label 3"},
    };
    for (const auto& [document, message] : cases) {
        TestWorld::Files files = kLabels;
        files["labels/zoo.yaml"] = document;
        LabelledWorld test("[{Text: {}, MultiLangTextUI: {labelID: 3}}]", files);
        // Building the world must succeed; the error comes only when the scene is loaded.
        EXPECT_THAT([&] { test.load(); }, ThrowsMessage<engine::DataError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Ostrevel
