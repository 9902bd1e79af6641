#pragma once

#include "puzzles/mechanics/HingedDoor.h"

namespace puzzles {

/// The cabinet's door. Once it is open, the key behind it can be taken.
class DSCR : public HingedDoor {
public:
    DSCR() : HingedDoor(HingeAngleDrag::Y) {}

    static void describe(engine::Schema<DSCR>& schema);

private:
    void opened() override;

    engine::Ref<engine::SceneObject> Key;
};

}  // namespace puzzles
