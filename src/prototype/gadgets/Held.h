#pragma once

#include "engine/scene/Component.h"

namespace prototype {

/// Knows whether the pointer is held on its object's collider.
class Held : public engine::Component {
protected:
    void onPress() override { mdown = true; }
    void onRelease() override { mdown = false; }

    bool mdown = false;
};

}  // namespace prototype
