#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace prototype {

/// The hidden box. Three switches open its drawer; with power, a raised latch and a thrown lever slide the
/// box itself aside.
class HiboxL0 : public engine::Component {
public:
    bool powered = false;

    static void describe(engine::Schema<HiboxL0>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void start() override;
    void update() override;

    void slideDrawer();
    void fallBack();
    void open();
    void follow(engine::SceneObject& held);
    bool latchUp() const { return Zapor->position().y == endposZap; }
    void RotateSwitch(engine::SceneObject& knob);
    void checkSwComb(const std::string& knob);
    void AnimGear(engine::SceneObject& gear);
    void unFocus();

    Object Zapor;   ///< The latch.
    Object Richag;  ///< The lever.
    Object Gear;
    Object hidBox2;  ///< The drawer.
    float endposZap = 1.66f;
    float endposRich = 0.52f;
    std::array<int, 3> comb1{4, 1, 5};
    std::array<int, 3> swpos{1, 1, 1};

    engine::Vec3 stposZap{0};
    engine::Vec3 stposRich{0};
    bool swQuestComplete = false;
    bool usedRich = false;
    bool usedZapor = false;
    bool h1BoxOpened = false;
};

}  // namespace prototype
