/*
 * Notes each follower's own opacity on waking, before follow() first overwrites it, and from then
 * on scales that noted value.
 */
#include "glue/FadeAlong.h"

#include "engine/data/Registration.h"

namespace glue {

const engine::Registration<FadeAlong> kFadeAlong("FadeAlong");

void FadeAlong::describe(engine::Schema<FadeAlong>& schema) {
    schema.required("leader", &FadeAlong::leader).field("fullAt", &FadeAlong::fullAt);
}

void FadeAlong::awake() {
    for (auto* graphic : object().collect<engine::Graphic>()) {
        if (graphic != leader.get()) followers_.push_back({graphic, graphic->color.a});
    }
    follow();
}

void FadeAlong::follow() const {
    // With fullAt 0.5, a leader at 0.25 gives a share of 0.5, so a follower of 0.8 shows at 0.4.
    const float share = leader->enabled() ? engine::clamp(leader->color.a / fullAt, 0, 1) : 0;
    for (const auto& [graphic, alpha] : followers_) {
        graphic->color.a = alpha * share;
        graphic->setEnabled(share > 0);
    }
}

}  // namespace glue
