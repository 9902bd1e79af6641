#pragma once

#include "engine/scene/Component.h"

namespace boxlevels {
class Level_3_1;
}

namespace puzzles {

/// The drawer of the machinist's box. Once unbolted, it creeps out while the pointer is held in its
/// close-up and springs back when let go; past its catch it runs out by itself.
class FinalBox : public engine::Component {
public:
    void UnlockBox();

    static void describe(engine::Schema<FinalBox>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void start() override { stpos = FBox->position(); }
    void update() override;

    bool canBePulled() const;
    void slideToward(engine::Vec3 target, float unitsPerSecond);
    void open();

    engine::Ref<boxlevels::Level_3_1> Box;
    Object FBox;
    Object target1;  ///< The catch.
    Object target2;  ///< Fully out.
    Object Magnet;
    Object SoundOpen;
    float speed = 2.5f;

    engine::Vec3 stpos{0};
    bool mdown = false;
    bool fboxUnlocked = false;
    bool actDone = false;  ///< It has passed the catch.
    bool opened = false;
};

}  // namespace puzzles
