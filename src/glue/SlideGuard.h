#pragma once

#include "engine/scene/Component.h"

namespace glue {

/// Switches its object's image on while that moves. Laid over a panel as an unseen shield, it keeps the
/// second half of a double click from landing on whichever button slides under the pointer.
class SlideGuard : public engine::Component {
public:
    static void describe(engine::Schema<SlideGuard>&) {}

private:
    void lateUpdate() override;

    engine::Vec3 lastPosition_{0};
};

}  // namespace glue
