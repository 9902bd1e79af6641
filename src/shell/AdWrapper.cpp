#include "shell/AdWrapper.h"

#include <utility>

#include "engine/scene/World.h"
#include "engine/services/Services.h"

namespace shell {

using engine::AdEvent;
using engine::AdKind;

engine::AdService& AdWrapper::ads() const { return *world().services().ads; }

void AdWrapper::cacheAds() {
    ads().cache(AdKind::Interstitial);
    ads().cache(AdKind::RewardedVideo);
    ads().setInterstitialListener(*this);
}

void AdWrapper::loadAfterInterstitial(const char* scene) {
    waitingScene_ = scene;
    if (ads().isLoaded(AdKind::Interstitial)) {
        ads().show(AdKind::Interstitial);
    } else {
        NextSceneLoad();
    }
}

/// Whatever becomes of the ad, the player must not be left waiting. News of caching is not about it.
void AdWrapper::onInterstitial(AdEvent event) {
    if (event != AdEvent::Loaded && event != AdEvent::FailedToLoad) NextSceneLoad();
}

void AdWrapper::NextSceneLoad() {
    if (const char* scene = std::exchange(waitingScene_, nullptr)) world().loadSceneAsync(scene);
}

}  // namespace shell
