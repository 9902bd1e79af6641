#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The push button under one nixie tube.
class ButPress : public engine::Component {
public:
    static void describe(engine::Schema<ButPress>& schema);

private:
    void onRelease() override;
    void ReleaseButton();

    engine::Ref<engine::SceneObject> Box;  ///< The board.
    int but = 0;
};

}  // namespace puzzles
