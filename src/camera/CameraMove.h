#pragma once

#include "engine/scene/Component.h"

namespace camera {

/// An endless idle motion: a steady turn with a slow nod.
class CameraMove : public engine::Component {
public:
    static void describe(engine::Schema<CameraMove>&) {}

private:
    void update() override;
};

}  // namespace camera
