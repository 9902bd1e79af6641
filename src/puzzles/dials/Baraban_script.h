#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// A drum whose heading is the pointer's angle about it on the screen.
class Baraban_script : public engine::Component {
public:
    static void describe(engine::Schema<Baraban_script>& schema);

private:
    void onDrag() override;
};

}  // namespace puzzles
