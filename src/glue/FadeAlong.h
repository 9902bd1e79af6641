#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace glue {

/// Makes the graphics on and below its object come and go with one that the shell fades, so that a
/// title or a tip can be made of more parts than the shell knows of.
class FadeAlong : public engine::Component {
public:
    engine::Ref<engine::Graphic> leader;
    /// The leader's opacity at which the followers have all of theirs.
    float fullAt = 1;

    static void describe(engine::Schema<FadeAlong>& schema);

private:
    struct Follower {
        engine::Ref<engine::Graphic> graphic;
        float alpha;
    };

    void awake() override;
    void lateUpdate() override { follow(); }
    void follow() const;

    std::vector<Follower> followers_;
};

}  // namespace glue
