#pragma once

#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

enum class AdKind { Interstitial = 3, Banner = 4, TopBanner = 16, RewardedVideo = 128 };

/// Only a rewarded video is ever Finished.
enum class AdEvent { Loaded, FailedToLoad, Shown, ShowFailed, Clicked, Finished, Closed, Expired };

enum class Permission { ExternalStorage, CoarseLocation };

/// Mixed into a component that wants to hear from the ad service.
class AdListener {
public:
    virtual void onInterstitial(AdEvent) {}
    virtual void onRewardedVideo(AdEvent) {}
    /// A result of 0 means granted.
    virtual void onPermission(Permission, int /*result*/) {}

protected:
    ~AdListener() = default;
};

/// An advertising service. This base has nothing to show; it keeps the listeners, which may die with
/// their scene at any time.
class AdService {
public:
    virtual ~AdService() = default;

    /// `kinds` is a sum of AdKind values.
    virtual void initialise(std::string_view /*applicationKey*/, int /*kinds*/, bool /*consent*/) {}
    virtual void cache(AdKind) {}
    virtual bool isLoaded(AdKind) const { return false; }
    virtual void show(AdKind) {}
    virtual void hide(AdKind) {}

    // Each listener is a component that is also an AdListener.
    virtual void requestPermissions(Component& listener);
    void setInterstitialListener(Component& listener);
    void setRewardedVideoListener(Component& listener);

protected:
    void report(AdKind kind, AdEvent event) const;
    void report(Permission permission, int result) const;

private:
    Ref<Component> interstitialListener_;
    Ref<Component> rewardedVideoListener_;
    Ref<Component> permissionListener_;
};

}  // namespace engine
