#pragma once

#include "engine/scene/Component.h"

namespace puzzles {

/// The tip of a door handle, which tells the handle when it has been pushed all the way down.
class HandleScr : public engine::Component {
public:
    static void describe(engine::Schema<HandleScr>& schema);

private:
    void onTriggerEnter(engine::SceneObject& other) override;

    engine::Ref<engine::SceneObject> Handle;
};

}  // namespace puzzles
