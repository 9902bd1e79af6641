#pragma once

#include "shell/AdWrapper.h"

namespace shell {

/// The menu's dealings with the ad service, on its main camera. Nothing else initialises the service,
/// and this does so only once the privacy page has been accepted.
class AdCall : public AdWrapper {
public:
    void initAds(bool consentValue);
    /// Loads the game scene, after an interstitial if there is one.
    void callInter();
    void callBanner();
    void hideBanner();

    static void describe(engine::Schema<AdCall>& schema);

private:
    void awake() override;
    void start() override;
    void onPermission(engine::Permission permission, int result) override;
};

}  // namespace shell
