#pragma once

#include <set>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/sound/AudioSource.h"

namespace engine {

/// Makes its object's graphic take hits, and answers a press with a look and a sound. What a click
/// does is bound in scene data.
class Button : public Component {
public:
    Sound sound;
    // While it is held, these apply to every graphic on and below its object.
    Color pressedTint{0.8f, 0.8f, 0.8f};
    float pressedScale = 0.96f;

    bool isPressed() const { return !fingers_.empty(); }

    void onPointer(const PointerEvent& event) override;
    static void describe(Schema<Button>& schema);

private:
    void awake() override;
    void onDisable() override { fingers_.clear(); }

    std::set<int> fingers_;
};

}  // namespace engine
