#pragma once

#include "engine/physics/Collider.h"
#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// A book's page. Let go, it settles on one side or the other, and so hides or offers what is under it.
class PageTurn : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<PageTurn>& schema);

private:
    void start() override { originalRotation = object().localRotation(); }
    void update() override;
    void onPress() override;
    void onDrag() override { shift(Coordinate::TurnY, -takeMovement().x); }
    void onRelease() override { restoreRotation = true; }

    engine::Ref<engine::BoxCollider> RemoteController;
    engine::Quat originalRotation = engine::kNoRotation;
    engine::Quat finalRotation = engine::kNoRotation;
    bool restoreRotation = false;
};

}  // namespace puzzles
