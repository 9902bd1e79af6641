#pragma once

#include "engine/scene/Component.h"
#include "puzzles/mechanics/ScreenPlaneDrag.h"

namespace puzzles {

/// The lift's power plug, which is dragged about its cabinet until it meets the socket.
class CableScr : public engine::Component {
public:
    static void describe(engine::Schema<CableScr>& schema);

private:
    void start() override { drop(); }
    void update() override;
    void onPress() override { drag_.grab(object()); }
    void onDrag() override;
    void onRelease() override;
    void onCollisionEnter(engine::SceneObject& other) override;

    void drop();

    engine::Ref<engine::SceneObject> Level;
    engine::Ref<engine::SceneObject> DigitalLevel;  ///< All that lights up with the power.
    bool connected = false;
    ScreenPlaneDrag drag_;
};

}  // namespace puzzles
