#pragma once

#include "engine/data/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/visual/Material.h"

namespace puzzles {

/// The throne hall's sculpture, which the falling ball shatters. Its shards fade and leave the amber.
class Sculpture : public engine::Component {
public:
    static void describe(engine::Schema<Sculpture>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void start() override { setOpacity(1); }
    void onCollisionEnter(engine::SceneObject& other) override;

    engine::Routine FadeOutKey();
    void setOpacity(float opacity);

    Object Sculpt;
    engine::ObjectTemplate BrokenSculpt;
    Object Level;
    Object MainPart;  ///< The shards, once there are any.
    Object FocusSphere;
    engine::SharedMaterial Granit, Marble;
};

}  // namespace puzzles
