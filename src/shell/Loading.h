#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "shell/MusicController.h"

namespace shell {

/// The loading screen and every change of scene. It is on the object "Loader", which outlives scenes.
class Loading : public engine::Component {
public:
    engine::Ref<engine::SceneObject> MainGear;
    /// The panel of the final screen.
    engine::Ref<engine::SceneObject> OverText;
    /// 1 once the game scene has been asked for: a menu that starts after that starts behind the curtain.
    int state = 0;
    /// The game-over screen covers the view, and fades leave its colour alone.
    bool gameOver = false;
    /// The game scene sets it when it is ready.
    bool LevelLoaded = false;

    MusicController& music() const { return object().get<MusicController>(); }
    /// Picks the music of the saved room.
    void changeStageInfo();

    /// From the menu into the game.
    void ShowLoader();
    void HideLoader();
    void ShowLoaderRestart();
    /// From the game to the menu, which calls HideMenuLoad once it is there.
    void ToMenu();
    void HideMenuLoad();
    /// From the final screen to the menu.
    void ToMainMenu();

    void ShowOverText();
    void HideOverText();
    void RevertLoadText();
    void ChangeLoadText();
    void OpenLink(const std::string& url);

    static void describe(engine::Schema<Loading>& schema);

private:
    void start() override;
    void update() override;

    void Nextlevel();
    void Thislevel();
    void ActivateUI();
    /// Covers the view from `from`, but for the game-over screen, which covers it already.
    void darken(engine::Color from, float progress) const;

    engine::Routine FadeLoadText();
    engine::Routine cover(void (Loading::*next)());
    engine::Routine revealRoom();
    engine::Routine FadeToMenu();
    engine::Routine revealMenu();

    float OverTextOriginal = 0;
};

/// The loader, or null when there is none.
Loading* findLoader(const engine::World& world);
/// Its absence is a Fault.
Loading& loader(const engine::World& world);

}  // namespace shell
