#pragma once

#include <optional>

#include "engine/services/AdService.h"
#include "engine/ui/Text.h"

namespace glue {

/// The bundled ad service, which never goes online. Its "video" is a card that stays for five seconds
/// and can be closed early. It has interstitials and a banner only if the game's settings
/// `interstitials` and `banner` are true. It stands back when the host brings a service of its own.
class OfflineAds : public engine::Component {
public:
    engine::Ref<engine::SceneObject> card;
    /// Shown on the card only when it earns a hint.
    engine::Ref<engine::SceneObject> rewardNote;
    engine::Ref<engine::Text> countdown;
    /// Stretched from nothing to its full width as the time passes.
    engine::Ref<engine::SceneObject> progress;
    engine::Ref<engine::SceneObject> banner;
    /// The menu initialises the service; a run that begins past the menu sets this.
    bool initialised = false;

    /// Takes the card away, with no reward if its time is not up.
    void close();

    static void describe(engine::Schema<OfflineAds>& schema);

private:
    class Service;

    void awake() override;

    bool offers(engine::AdKind kind) const;
    void cache(engine::AdKind kind);
    void show(engine::AdKind kind);
    void report(engine::AdKind kind, engine::AdEvent event);
    engine::Routine playCard();

    std::weak_ptr<Service> service_;
    std::optional<engine::AdKind> showing_;
};

}  // namespace glue
