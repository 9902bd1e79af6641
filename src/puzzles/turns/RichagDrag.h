#pragma once

#include "puzzles/mechanics/SprungHandle.h"

namespace puzzles {

/// The scarab chest's lever. Once the side buttons have freed it, a full turn opens the lid.
class RichagDrag : public SprungHandle {
public:
    static void describe(engine::Schema<RichagDrag>& schema);

private:
    void update() override;
    void onDrag() override { shift(Coordinate::TurnZ, takeMovement().y); }
    void onRelease() override;
    void LateCall();

    engine::Ref<engine::SceneObject> Box;
    /// It has reached its end since it was last at rest.
    bool fullRot = false;
    bool boxOpened = false;
};

}  // namespace puzzles
