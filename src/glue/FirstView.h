#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// Turns the view to the front as a level comes in, wherever the last level left it.
class FirstView : public engine::Component {
public:
    static void describe(engine::Schema<FirstView>&) {}

private:
    void start() override;
};

}  // namespace glue
