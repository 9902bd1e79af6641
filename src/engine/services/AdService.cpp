/*
 * Remembers one component for each sort of news and passes events on to it while it lives.
 */
#include "engine/services/AdService.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

// A listener that was never set or has died drops the event. The cast is made inside guarded, so a
// component that is no AdListener leads to a logged error, not an exception here.
template <class Event>
void tell(const Ref<Component>& listener, Event event) {
    if (listener) listener->world().guarded(*listener, [&] { event(dynamic_cast<AdListener&>(*listener)); });
}

}  // namespace

void AdService::requestPermissions(Component& listener) { permissionListener_ = listener; }

void AdService::setInterstitialListener(Component& listener) { interstitialListener_ = listener; }

void AdService::setRewardedVideoListener(Component& listener) { rewardedVideoListener_ = listener; }

// Banner kinds have no listener, so their events end here.
void AdService::report(AdKind kind, AdEvent event) const {
    if (kind == AdKind::Interstitial) {
        tell(interstitialListener_, [&](AdListener& listener) { listener.onInterstitial(event); });
    } else if (kind == AdKind::RewardedVideo) {
        tell(rewardedVideoListener_, [&](AdListener& listener) { listener.onRewardedVideo(event); });
    }
}

void AdService::report(Permission permission, int result) const {
    tell(permissionListener_, [&](AdListener& listener) { listener.onPermission(permission, result); });
}

}  // namespace engine
