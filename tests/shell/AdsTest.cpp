/*
 * Checks how the menu and the game react to an ad service that acts only when the test reports an
 * event. The fixture puts a ScriptedAds into the world's services and keeps a pointer to it, so a
 * test can read what was asked for and then choose how the ad ends. Interstitials are judged by
 * the scenes that load after an event, rewarded videos by the hint label and its colour.
 */
#include <gmock/gmock.h>

#include "localisation/MultiLangTextBase.h"
#include "shell/AdCall.h"
#include "shell/AdCallInterstital.h"
#include "shell/HintController.h"
#include "shell/ShellWorld.h"

namespace shell {
namespace {

using engine::AdEvent;
using engine::AdKind;
using testing::ElementsAre;

/// Does nothing by itself: the test says what happens.
struct ScriptedAds : engine::AdService {
    using AdService::report;

    void initialise(std::string_view, int kinds, bool consent) override {
        starts.emplace_back(kinds, consent);
    }
    bool isLoaded(AdKind) const override { return loaded; }
    void show(AdKind kind) override { shown.push_back(kind); }

    bool loaded = true;
    std::vector<std::pair<int, bool>> starts;
    std::vector<AdKind> shown;
};

struct Ads : testing::Test, tests::ShellWorld {
    // This comes before any menu or game scene is loaded, so their components find the scripted
    // service from the start.
    Ads() { services.ads = ads; }

    void openMenu() {
        world.loadScene("DoorsMenu");
        step(2);
    }

    /// How many scenes come in after the event.
    int loadsAfter(AdEvent event) {
        const int before = world.sceneCount();
        ads->report(AdKind::Interstitial, event);
        // A scene asked for by the event may come in a few steps later, so the count is taken only
        // after ten.
        step(10);
        return world.sceneCount() - before;
    }

    HintController& hints() const { return get<HintController>("HintController"); }
    int hintShown() const { return Ostrevel::labelOf(object("MainHint")); }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
};

TEST_F(Ads, TheServiceStartsOnlyAfterThePrivacyPage) {
    openMenu();
    EXPECT_TRUE(ads->starts.empty());
    // The results are Android's own codes: 0 means granted and -1 refused.
    ads->report(engine::Permission::ExternalStorage, 0);
    ads->report(engine::Permission::CoarseLocation, -1);
    EXPECT_TRUE(logged("WRITE_EXTERNAL_STORAGE permission granted"));
    EXPECT_TRUE(logged("ACCESS_COARSE_LOCATION permission grant refused"));

    save().setInt(kPrivacy, 1);
    openMenu();
    EXPECT_THAT(ads->starts, ElementsAre(std::pair{135, true}));
}

TEST_F(Ads, OneInterstitialLoadsOneSceneHoweverItEnds) {
    save().setInt(kPrivacy, 1);
    for (AdEvent event :
         {AdEvent::Shown, AdEvent::Clicked, AdEvent::Closed, AdEvent::ShowFailed, AdEvent::Expired}) {
        SCOPED_TRACE(static_cast<int>(event));
        openMenu();
        get<AdCall>("Main Camera").callInter();
        // News about loading an ad is not the end of one, so the scene that waits must go on
        // waiting.
        EXPECT_EQ(loadsAfter(AdEvent::Loaded) + loadsAfter(AdEvent::FailedToLoad), 0);
        EXPECT_EQ(loadsAfter(event), 1);
        EXPECT_EQ(world.sceneName(), "baseScene");
        // One ad can report several events, such as Clicked and then Closed. The first has used up
        // the waiting scene, so later ones must not load it again.
        EXPECT_EQ(loadsAfter(AdEvent::Clicked) + loadsAfter(AdEvent::Closed), 0);

        wait(2.5f);
        gameAds(world).callInter(0);
        EXPECT_EQ(loadsAfter(event), 1);
        EXPECT_EQ(world.sceneName(), "DoorsMenu");
        EXPECT_EQ(loadsAfter(AdEvent::Closed), 0);
    }
}

TEST_F(Ads, AnInterstitialThatNoSceneWaitsForLoadsNone) {
    play();
    gameAds(world).callInterstital();
    EXPECT_THAT(ads->shown, ElementsAre(AdKind::Interstitial));
    EXPECT_EQ(loadsAfter(AdEvent::Shown) + loadsAfter(AdEvent::Closed) + loadsAfter(AdEvent::Expired), 0);
}

TEST_F(Ads, OnlyAFinishedVideoGivesTheHint) {
    play();
    hints().ShowHint = 204;
    gui().OnButtonClick("GET_HINT");
    EXPECT_THAT(ads->shown, ElementsAre(AdKind::RewardedVideo));

    const std::pair<AdEvent, bool> staysReady[] = {
        {AdEvent::Shown, true},         {AdEvent::Clicked, true},     {AdEvent::Closed, true},
        {AdEvent::FailedToLoad, false}, {AdEvent::ShowFailed, false}, {AdEvent::Expired, false}};
    for (const auto& [event, ready] : staysReady) {
        // Each round starts from a ready video, since an earlier row may have taken the readiness
        // away.
        ads->report(AdKind::RewardedVideo, AdEvent::Loaded);
        ads->report(AdKind::RewardedVideo, event);
        EXPECT_EQ(hints().HintText->color, ready ? engine::kGreen : engine::kWhite);
        EXPECT_NE(hintShown(), 204);
    }
    // The last row left the video expired, yet a finished one still has to give hint 204.
    ads->report(AdKind::RewardedVideo, AdEvent::Finished);
    EXPECT_EQ(hintShown(), 204);
}

TEST_F(Ads, TheNoVideoMessageGivesWayToTheTextBeforeIt) {
    ads->loaded = false;
    play();
    const int before = hintShown();
    gui().OnButtonClick("GET_HINT");
    // The message must be gone 0.6 s after the second press, and the label back at its first text.
    // A second press that took message 92 for the text to give back would leave it standing.
    wait(3);
    gui().OnButtonClick("GET_HINT");
    EXPECT_EQ(hintShown(), 92);
    EXPECT_EQ(hints().MainHint->color, engine::kYellow);
    wait(0.6f);
    EXPECT_EQ(hintShown(), before);
    EXPECT_EQ(hints().MainHint->color, engine::kWhite);
}

}  // namespace
}  // namespace shell
