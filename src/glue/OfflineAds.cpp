/*
 * Answers the game's ad requests locally. A Service installed in the world's services forwards
 * them to the component, which replies with events. Caching is answered about a frame later;
 * showing an interstitial or a rewarded video raises the card and runs playCard(), and close()
 * ends both, reports Closed and caches that kind again. The kind on the card is kept in showing_,
 * and while it is set no second card opens.
 */
#include "glue/OfflineAds.h"

#include <cmath>
#include <utility>

#include "engine/data/GameFile.h"
#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"

namespace glue {

using engine::AdEvent;
using engine::AdKind;

constexpr float kCardSeconds = 5;

/// The face that the game sees. It may outlive the component, and then has nothing to show.
class OfflineAds::Service : public engine::AdService {
public:
    explicit Service(OfflineAds& ads) : ads_(ads) {}

    using AdService::report;

    void initialise(std::string_view, int, bool) override {
        if (ads_) ads_->initialised = true;
    }
    void cache(AdKind kind) override {
        if (ads_) ads_->cache(kind);
    }
    bool isLoaded(AdKind kind) const override { return ads_ && ads_->offers(kind) && !ads_->showing_; }
    void show(AdKind kind) override {
        if (ads_) ads_->show(kind);
    }
    void hide(AdKind kind) override {
        if (ads_ && kind == AdKind::TopBanner) ads_->banner->setActive(false);
    }

private:
    engine::Ref<OfflineAds> ads_;
};

const engine::Registration<OfflineAds> kOfflineAds("OfflineAds");

void OfflineAds::describe(engine::Schema<OfflineAds>& schema) {
    schema.required("card", &OfflineAds::card)
        .required("rewardNote", &OfflineAds::rewardNote)
        .required("countdown", &OfflineAds::countdown)
        .required("progress", &OfflineAds::progress)
        .required("banner", &OfflineAds::banner)
        .field("initialised", &OfflineAds::initialised)
        .watch("showing", [](const OfflineAds& self) { return self.showing_.has_value(); })
        .method("close", &OfflineAds::close);
}

void OfflineAds::awake() {
    std::shared_ptr<engine::AdService>& installed = world().services().ads;
    // typeid sees the dynamic type, so only a plain AdService is replaced. Otherwise service_
    // stays empty.
    if (const engine::AdService& current = *installed; typeid(current) != typeid(engine::AdService)) return;
    const auto service = std::make_shared<Service>(*this);
    // Held weakly, so report() does nothing once no one else keeps the service.
    service_ = service;
    installed = service;
}

bool OfflineAds::offers(AdKind kind) const {
    if (!initialised) return false;
    if (kind == AdKind::RewardedVideo) return true;
    // Kinds other than interstitials share the setting `banner`. Only the exact text "true" counts
    // as yes.
    return world().game().setting(kind == AdKind::Interstitial ? "interstitials" : "banner") == "true";
}

void OfflineAds::cache(AdKind kind) {
    // Not at once: callers set their listeners after they have asked.
    callAfter(frameTime(), &OfflineAds::report, kind, offers(kind) ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void OfflineAds::show(AdKind kind) {
    if (kind == AdKind::TopBanner || kind == AdKind::Banner) {
        banner->setActive(offers(kind));
    } else if (!offers(kind) || showing_) {
        report(kind, AdEvent::ShowFailed);
    } else {
        // Set before Shown is reported, so a listener that asks isLoaded() then gets false.
        showing_ = kind;
        card->setActive(true);
        rewardNote->setActive(kind == AdKind::RewardedVideo);
        run(playCard());
        report(kind, AdEvent::Shown);
    }
}

engine::Routine OfflineAds::playCard() {
    for (float elapsed = frameTime(); elapsed < kCardSeconds; elapsed += frameTime()) {
        // With 1.2 s elapsed, the text is ceil(3.8) = 4 and the bar has 0.24 of its width.
        countdown->text = std::to_string(static_cast<int>(std::ceil(kCardSeconds - elapsed)));
        progress->setLocalScale({elapsed / kCardSeconds, 1, 1});
        co_await engine::nextFrame;
    }
    // Reached only when the time has run out, since close() stops this routine. That is why an
    // early close earns no Finished.
    if (showing_ == AdKind::RewardedVideo) report(AdKind::RewardedVideo, AdEvent::Finished);
    close();
}

void OfflineAds::close() {
    if (!showing_) return;
    // showing_ is emptied and the countdown stopped before Closed is reported, so a listener that
    // asks for another ad on Closed is not refused, nor is its new countdown stopped.
    const AdKind kind = *std::exchange(showing_, std::nullopt);
    stopRoutines();
    card->setActive(false);
    report(kind, AdEvent::Closed);
    cache(kind);
}

void OfflineAds::report(AdKind kind, AdEvent event) {
    if (const auto service = service_.lock()) service->report(kind, event);
}

}  // namespace glue
