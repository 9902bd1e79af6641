#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/visual/Picture.h"

namespace shell {

/// The older menu's lever, which pauses all audio.
class Menu_Sound : public engine::Component {
public:
    bool sound = true;
    engine::Ref<engine::SceneObject> screen;
    /// What the screen shows when sound is on, and when it is off.
    std::vector<engine::Picture> sprs;
    engine::Ref<engine::SceneObject> trigger;

    void soundCheck();

    static void describe(engine::Schema<Menu_Sound>& schema);
};

}  // namespace shell
