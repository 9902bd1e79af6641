#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// Plays its object's sound as the complete panel comes in.
class Fanfare : public engine::Component {
public:
    static void describe(engine::Schema<Fanfare>&) {}

private:
    void lateUpdate() override;

    bool played_ = false;
};

}  // namespace glue
