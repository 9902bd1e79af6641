#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The mirror in the hotel suite's box. Pulled all the way out it goes into the inventory; let go
/// early, or with no slot free, it sinks back.
class MirDrag_y_axis : public PointerDeltaDrag {
public:
    static void describe(engine::Schema<MirDrag_y_axis>& schema);

private:
    void start() override { originalPosition = object().localPosition(); }
    void update() override;
    void onPress() override;
    void onDrag() override { shift(Coordinate::LocalZ, takeMovement().y); }
    void onRelease() override { restorePosition = true; }

    void PutMirrorToInventory();

    engine::Ref<engine::SceneObject> Inventory;
    engine::Ref<engine::SceneObject> GUI;  ///< Plays the pick-up sound.
    engine::Vec3 originalPosition{0};
    bool restorePosition = false;
};

}  // namespace puzzles
