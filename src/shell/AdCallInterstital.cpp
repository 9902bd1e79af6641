/*
 * Shows the game scene's interstitials and rewarded videos, and turns the video's events into
 * calls on the HintController. start caches both kinds and registers the listeners. callRewarded
 * only begins the video; the hint comes later, through onRewardedVideo.
 */
#include "shell/AdCallInterstital.h"

#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/visual/Camera.h"
#include "shell/HintController.h"
#include "shell/Scenes.h"

namespace shell {

using engine::AdEvent;
using engine::AdKind;

const engine::Registration<AdCallInterstital> kAdCallInterstital("AdCallInterstital");

void AdCallInterstital::describe(engine::Schema<AdCallInterstital>& schema) {
    schema.required("Hints", &AdCallInterstital::Hints)
        .watch("NextScene", &AdCallInterstital::NextScene)
        .method("callInterstital", &AdCallInterstital::callInterstital)
        .method("callBanner", &AdCallInterstital::callBanner)
        .method("hideBanner", &AdCallInterstital::hideBanner);
}

AdCallInterstital& gameAds(const engine::World& world) {
    return world.mainCamera().object().get<AdCallInterstital>();
}

void AdCallInterstital::start() {
    cacheAds();
    // cacheAds listens for the interstitial only, so without this line no video would ever earn
    // its hint.
    ads().setRewardedVideoListener(*this);
}

void AdCallInterstital::callInter(int Level) {
    NextScene = Level;
    // callInter(0) leads to the menu and callInter(3) to the game scene; the number itself stays
    // in NextScene.
    loadAfterInterstitial(NextScene != 0 ? kGameScene : kMenuScene);
}

void AdCallInterstital::callInterstital() {
    // Sets no waiting scene, so the ad's later events load nothing unless callInter has left one.
    if (ads().isLoaded(AdKind::Interstitial)) ads().show(AdKind::Interstitial);
}

void AdCallInterstital::callRewarded() {
    if (ads().isLoaded(AdKind::RewardedVideo)) {
        ads().show(AdKind::RewardedVideo);
    } else {
        Hints->get<HintController>().AdDenied();
    }
}

void AdCallInterstital::onRewardedVideo(AdEvent event) {
    HintController& hints = Hints->get<HintController>();
    switch (event) {
        case AdEvent::Loaded: hints.HintAvailability(true); break;
        case AdEvent::FailedToLoad:
        case AdEvent::ShowFailed:
        case AdEvent::Expired: hints.HintAvailability(false); break;
        // Only a finished video earns the hint. GetHint ignores its argument.
        case AdEvent::Finished: hints.GetHint(0); break;
        default: break;
    }
}

}  // namespace shell
