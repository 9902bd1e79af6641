#pragma once

#include "engine/scene/Component.h"
#include "engine/services/AdService.h"

namespace shell {

/// What the ad components of the two scenes share: a scene load that waits for an interstitial.
class AdWrapper : public engine::Component, public engine::AdListener {
protected:
    engine::AdService& ads() const;
    /// Asks for an interstitial and a video, and listens for the former.
    void cacheAds();
    /// Shows an interstitial first if there is one.
    void loadAfterInterstitial(const char* scene);

private:
    void onInterstitial(engine::AdEvent event) override;
    void NextSceneLoad();

    const char* waitingScene_ = nullptr;
};

}  // namespace shell
