/*
 * Checks the components that swap a text, mesh, video, picture, sound or material with the
 * language. Each holds its own list of records instead of using the label tables, and writes the
 * matching one into a neighbouring component on the same object. The tests set the language
 * through the manager and read those neighbours.
 */
#include <gtest/gtest.h>

#include "engine/sound/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/visual/Mesh.h"
#include "engine/visual/TextMesh.h"
#include "engine/visual/VideoPlayer.h"
#include "localisation/LanguageManager.h"
#include "localisation/Switchers.h"
#include "support/TestWorld.h"

namespace Ostrevel {
namespace {

using engine::VideoPlayer;

TEST(Switchers, TheFirstRecordOfTheLanguageCountsAndNoRecordClears) {
    // One object carries four switchers with different gaps in their lists, so every change of
    // language meets both a record and a missing one.
    tests::TestWorld test(R"(
- {LanguageManager: {}}
- name: all
  Text: {}
  MultiLangSimpleTextUI:
    _currentLanguage: Kazakh
    translations: [{lang: English, text: first}, {lang: English, text: second}]
  TextMesh: {}
  MultiLangSimpleTextMesh: {translations: [{lang: Kazakh, text: есік}]}
  Mesh: {box: 1}
  MultiLangMesh: {translations: [{lang: English, box: 2}]}
  VideoPlayer: {}
  MultiLangVideo: {translations: [{lang: English, url: stream}, {lang: Russian, clip: film, url: stream}]}
)");
    test.step(2);
    const auto& player = test.get<VideoPlayer>("all");
    EXPECT_EQ(test.get<engine::Text>("all").text, "first");
    // The English record has only an address, so the player plays from that.
    EXPECT_EQ(player.source, VideoPlayer::Source::Address);
    EXPECT_FALSE(test.get<engine::Mesh>("all").geometry().vertices.empty());

    LanguageManager::setCurrentLang(test.world, Language::Russian);
    // The Russian record has both a clip and an address. The clip is played, and the address is
    // kept beside it.
    EXPECT_EQ(player.source, VideoPlayer::Source::Clip);
    EXPECT_EQ(player.address, "stream");

    LanguageManager::setCurrentLang(test.world, Language::Kazakh);
    // Without a record the text says so, here with no space at the end, unlike a label.
    EXPECT_EQ(test.get<engine::Text>("all").text, "not translated");
    EXPECT_EQ(test.get<engine::TextMesh>("all").text, "есік");
    // Joined, the two are empty only if both the clip and the address have been cleared.
    EXPECT_EQ(player.clip + player.address, "");
    // The mesh had a box of its own in the scene, yet a language without a record leaves it with
    // no shape at all.
    EXPECT_TRUE(test.get<engine::Mesh>("all").geometry().vertices.empty());
}

TEST(Switchers, AssetsShowTheCurrentLanguageFromTheStart) {
    tests::TestWorld test(R"(
- {LanguageManager: {}}
- {name: lit, Mesh: {box: 1, material: {roughness: 1}}, MultiLangMaterial: {}}
- {name: matt, Mesh: {box: 1, material: {roughness: 0}}, MultiLangMaterial: {setEmission: false}}
- {name: icon, Image: {}, MultiLangImage: {}, AudioSource: {}, MultiLangAudio: {}}
- {name: raw, RawImage: {}, MultiLangRawImage: {}}
)");
    // Empty files are enough, since the checks compare pointers and not what is in them.
    const auto picture = std::make_shared<engine::PictureFile>();
    const auto sound = std::make_shared<engine::SoundFile>();
    const std::vector<SwitchTexture> textures{{Language::English, picture}};
    test.get<MultiLangMaterial>("lit").translations = textures;
    test.get<MultiLangMaterial>("matt").translations = textures;
    test.get<MultiLangRawImage>("raw").translations = textures;
    test.get<MultiLangImage>("icon").translations = {{Language::English, picture}};
    test.get<MultiLangAudio>("icon").translations = {{Language::English, sound}};
    // Set once the records are in place, so the components have something to show when the world
    // first steps.
    LanguageManager::setCurrentLang(test.world, Language::English);
    test.step(2);

    EXPECT_EQ(test.get<engine::Mesh>("lit").sharedMaterial()->emissionPicture, picture);
    // With setEmission off the picture becomes the material's own picture and leaves the emission
    // empty; otherwise it goes to the emission.
    EXPECT_EQ(test.get<engine::Mesh>("matt").sharedMaterial()->picture, picture);
    EXPECT_FALSE(test.get<engine::Mesh>("matt").sharedMaterial()->emissionPicture);
    EXPECT_EQ(test.get<engine::RawImage>("raw").texture, picture);
    EXPECT_EQ(test.get<engine::Image>("icon").sprite, picture);
    EXPECT_EQ(test.get<engine::AudioSource>("icon").clip, sound);
}

}  // namespace
}  // namespace Ostrevel
