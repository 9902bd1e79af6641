#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/Sound.h"

namespace puzzles {

/// A floor that sounds when a screw, the shield or the cellar's lever lands on it.
class FloorImpact : public engine::Component {
public:
    static void describe(engine::Schema<FloorImpact>& schema);

private:
    void onCollisionEnter(engine::SceneObject& other) override;

    engine::Sound smallImpact;  ///< The shield's sound.
};

}  // namespace puzzles
