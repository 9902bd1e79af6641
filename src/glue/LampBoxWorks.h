#pragma once

#include "engine/scene/Component.h"

namespace boxlevels {
class Level_5;
}
namespace puzzles {
class GlowLampsPuz;
}
namespace rooms {
class DoorHandle;
}

namespace glue {

/// The clockwork of the lamp box: the last pair of lamps uncovers the keypad, and the lock that the keypad
/// frees lets the battery out.
class LampBoxWorks : public engine::Component {
public:
    static void describe(engine::Schema<LampBoxWorks>& schema);

private:
    void start() override { run(work()); }
    engine::Routine work();

    engine::Ref<boxlevels::Level_5> box;
    engine::Ref<puzzles::GlowLampsPuz> lamps;
    engine::Ref<rooms::DoorHandle> lock;  ///< Its object's animation opens the hatches.
    engine::Ref<engine::SceneObject> keypadCut;
    engine::Ref<engine::SceneObject> batterySpot;
    int batteryHint = 0;
};

}  // namespace glue
