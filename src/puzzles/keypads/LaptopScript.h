#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// Swaps a laptop's password screen for its card encoder.
class LaptopScript : public engine::Component {
public:
    void HidePassScreen();

    static void describe(engine::Schema<LaptopScript>& schema);

private:
    void DisablePS();

    engine::Ref<engine::SceneObject> passScreen;
    engine::Ref<engine::SceneObject> coderScreen;
};

}  // namespace puzzles
