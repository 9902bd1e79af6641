#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The root of a tree of graphics. A canvas of higher order covers one of lower, wherever they stand.
class Canvas : public Component {
public:
    int order = 0;

    static void describe(Schema<Canvas>& schema);
};

}  // namespace engine
