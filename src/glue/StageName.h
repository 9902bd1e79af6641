#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// On a room's root: shows the room's name in the stage caption for a moment as the room comes in.
class StageName : public engine::Component {
public:
    int labelID = 0;

    static void describe(engine::Schema<StageName>& schema);

private:
    void start() override { run(announce()); }
    engine::Routine announce();
};

}  // namespace glue
