#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// A spark that flies along the path "MovePath".
class SparkAnimPath : public engine::Component {
public:
    void MoveByPath() { tween(object()).moveAlong("MovePath").time(5); }

    static void describe(engine::Schema<SparkAnimPath>& schema);
};

}  // namespace puzzles
