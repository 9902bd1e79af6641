#pragma once

#include "engine/scene/Component.h"

namespace shell {

/// Closes the clue overlay, on whose root it sits. The back key does so too.
class HideHints : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Paper, Scroll, Sheet;
    engine::Ref<engine::SceneObject> UIHolder;

    void Hide();

    static void describe(engine::Schema<HideHints>& schema);

private:
    void update() override;
};

}  // namespace shell
