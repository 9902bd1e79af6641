#pragma once

#include "engine/physics/Collider.h"
#include "puzzles/mechanics/SprungHandle.h"

namespace puzzles {

/// A book's page. Let go, it settles on one side or the other, and so hides or offers what is under it.
class PageTurn : public SprungHandle {
public:
    static void describe(engine::Schema<PageTurn>& schema);

private:
    void update() override;
    void onDrag() override { shift(Coordinate::TurnY, -takeMovement().x); }

    engine::Ref<engine::BoxCollider> RemoteController;
    engine::Quat finalRotation = engine::kNoRotation;
};

}  // namespace puzzles
