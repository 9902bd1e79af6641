#pragma once

#include "engine/visual/Material.h"
#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The latch of the first box: a pin that is turned by a sideways drag until it stands over its slot,
/// and then pushed home by a downward one.
class Sphpin : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<Sphpin>& schema);

private:
    void update() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override { _isRotating = false; }

    void followPointer();
    void ResetPosX();
    void open();
    static engine::Routine fadeInAndOut(engine::SceneObject& objectToFade, bool fadeIn, float duration);

    engine::Ref<engine::SceneObject> box;
    engine::SharedMaterial trMap;  ///< What it is made of while it fades away.

    engine::Vec2 _mouseReference{0};
    bool _isRotating = false;
    float RotZ = 0;
    float PosX = 0;  ///< How deep it stands, along its parent's Z.
    bool canRot = false;
    bool canMoveDown = false;
    bool opened = false;
};

}  // namespace puzzles
