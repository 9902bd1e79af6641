/*
 * Brings up the ad service for the menu and puts an interstitial before the game scene. awake asks
 * for permissions, and start initialises the service if consent is already saved; otherwise that
 * is left to a later initAds call.
 */
#include "shell/AdCall.h"

#include "engine/data/GameFile.h"
#include "engine/data/Registration.h"
#include "shell/Saved.h"
#include "shell/Scenes.h"

namespace shell {

using engine::AdKind;

constexpr int kAdKinds = static_cast<int>(AdKind::Interstitial) + static_cast<int>(AdKind::Banner) +
                         static_cast<int>(AdKind::RewardedVideo);

const engine::Registration<AdCall> kAdCall("AdCall");

void AdCall::describe(engine::Schema<AdCall>& schema) {
    schema.method("initAds", &AdCall::initAds)
        .method("callBanner", &AdCall::callBanner)
        .method("hideBanner", &AdCall::hideBanner);
}

void AdCall::awake() { ads().requestPermissions(*this); }

void AdCall::start() {
    world().services().device.targetFrameRate = 60;
    // Any saved value other than 1 leaves the service uninitialised here.
    if (saved(world()).getInt(kPrivacy) == 1) initAds(true);
}

void AdCall::initAds(bool consentValue) {
    ads().initialise(world().game().setting("applicationKey"), kAdKinds, consentValue);
    // This also registers the interstitial listener, without which a scene waiting for an ad to
    // end would not load.
    cacheAds();
    log("AdInit");
}

void AdCall::callInter() {
    loadAfterInterstitial(kGameScene);
    log("callInter");
}

void AdCall::callBanner() { ads().show(AdKind::TopBanner); }

void AdCall::hideBanner() { ads().hide(AdKind::TopBanner); }

void AdCall::onPermission(engine::Permission permission, int result) {
    const std::string name = permission == engine::Permission::ExternalStorage ? "WRITE_EXTERNAL_STORAGE"
                                                                               : "ACCESS_COARSE_LOCATION";
    // A result of 0 counts as granted. The answer is only logged; initAds does not depend on it.
    log(name + (result == 0 ? " permission granted" : " permission grant refused"));
}

}  // namespace shell
