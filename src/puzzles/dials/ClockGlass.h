#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The glass over the library's clock. Once unlocked, it swings about its own Z with a sideways drag.
class ClockGlass : public engine::Component {
public:
    bool lockOpened = false;

    void LockOpened() { lockOpened = true; }
    void RotateHorizontally(float degrees);

    static void describe(engine::Schema<ClockGlass>& schema);

private:
    void start() override { originalRotation = object().localRotation(); }
    void update() override;
    void onDrag() override;
    void onRelease() override;

    /// Bounds of the Z number of its local rotation.
    float minZ = -2;
    float maxZ = -1.78f;
    engine::Quat originalRotation = engine::kNoRotation;
};

}  // namespace puzzles
