#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/visual/Sprite.h"

namespace prototype {

/// The panel from which a trial level is chosen. Its buttons move along the world's X.
class PowerExit : public engine::Component {
public:
    void pressAnim(engine::SceneObject& button);
    void pressStart(engine::SceneObject& button);
    void pressFB(engine::SceneObject& button);
    /// `button` is the menu button, which comes out again if the arrow leaves the menu picture.
    void pressRightBut(engine::SceneObject& button);
    void pressLeftBut();
    void soundCheck();

    static void describe(engine::Schema<PowerExit>& schema);

private:
    enum Showing { kLevel, kSound, kMenu };
    static constexpr int kLevels = 3;
    using Picture = decltype(engine::Sprite::picture);

    void start() override;

    void move(engine::SceneObject& button, float x);
    void showMenu(engine::SceneObject& button, bool shown);
    void step(int by);
    void returnScreen();
    void LevelLoader();

    engine::Ref<engine::Sprite> screen, leftBut, rightBut;
    std::array<Picture, kLevels> lvls;
    std::array<Picture, 4> spr;  ///< The menu, nothing, sound on and sound off.
    std::array<Picture, 2> lbthmb, rbthmb;
    engine::Ref<engine::SceneObject> trigger;
    bool sound = true;

    int Level = 0;
    int MenuState = kLevel;
    bool qpressed = false;
    engine::CallId return_{};  ///< The pending return from the sound picture.
};

}  // namespace prototype
