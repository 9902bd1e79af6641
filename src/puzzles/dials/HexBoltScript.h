#pragma once

#include "engine/physics/Collider.h"
#include "puzzles/mechanics/KeyedDial.h"

namespace puzzles {

/// A bolt that rises as its key is wound over "HexHitArea", and frees the drawer after five turns. It
/// clicks with its object's sound as it goes.
class HexBoltScript : public KeyedDial {
public:
    HexBoltScript() : KeyedDial("HexHitArea", kFiveTurns, kFiveTurns) {}

    static void describe(engine::Schema<HexBoltScript>& schema);
    void RotOnDeg() { log("rot"); }

private:
    static constexpr float kFiveTurns = 1800;

    void start() override { hexStartY = disc->localPosition().y; }
    void update() override;

    void unlock();
    void rise(float fromCount);

    engine::Ref<engine::BoxCollider> HitArea;
    engine::Ref<engine::BoxCollider> FinalBox;
    float hexStartY = 0;
};

}  // namespace puzzles
