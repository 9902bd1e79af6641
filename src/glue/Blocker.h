#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// Keeps the box collider of "BLOCKER" on while the player may not act. The camera and the puzzles read
/// it as a flag; nothing ever hits it.
class Blocker : public engine::Component {
public:
    static void describe(engine::Schema<Blocker>&) {}

private:
    void lateUpdate() override;
};

}  // namespace glue
