#pragma once

#include "shell/AdWrapper.h"

namespace shell {

/// The game scene's dealings with the ad service, on its main camera.
class AdCallInterstital : public AdWrapper {
public:
    /// Carries the HintController.
    engine::Ref<engine::SceneObject> Hints;
    int NextScene = 0;

    /// Loads the menu (0) or the game scene (any other), after an interstitial if there is one.
    void callInter(int Level);
    /// An interstitial that no scene waits for.
    void callInterstital();
    /// Plays the video that earns a hint.
    void callRewarded();
    // The game scene has no banner.
    void callBanner() { log("showBanner"); }
    void hideBanner() { log("hideBanner"); }

    static void describe(engine::Schema<AdCallInterstital>& schema);

private:
    void start() override;
    void onRewardedVideo(engine::AdEvent event) override;
};

/// The one on the main camera. Its absence is a Fault.
AdCallInterstital& gameAds(const engine::World& world);

}  // namespace shell
