#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shell/Pulse.h"

namespace shell {

/// The controller of the menu scene: it slides the panels over the door, and opens that into the game.
class MenuScr : public engine::Component {
public:
    using Object = engine::Ref<engine::SceneObject>;

    Object StartButton, SettingsButton, ExitButton, StartButtonText;
    Object Privacy, Privacy2, Settings, ResetData, Exit, About;
    Object LevelSelector, BackButLS, PlayButLS;
    /// The captions of the three switches.
    Object sfx, rts, music;
    Object Handle, Door;
    /// The picture of the selected level.
    Object CurrentLevelImg;

    bool Audio = true;
    bool RTS = true;
    bool Music = true;
    /// As it was saved when the menu started.
    int GameOver = 0;

    // The main buttons and the way into the game: MenuScr.cpp.

    void ShowMainButs();
    /// "newgame", "levelselect", "settings" or "exit".
    void HideMainButs(const std::string& param);
    void ShowLevels();
    void LevelSelect(engine::SceneObject& buttonName);
    void LevelsToGame();
    void LevelsToMenu();
    /// Straight into the game, without the loader.
    void Nextlevel();

    // The panels and their switches: MenuScrPanels.cpp.

    void ShowPrivacy();
    void ShowPrivacy2();
    void HidePrivacy2();
    /// Accepts the page.
    void HidePrivacy();
    /// "main" goes back and "resetdata" resets the progress; with anything else the panel just leaves.
    void HideSettings(const std::string& param);
    void HideReset();
    /// "main" or "exit".
    void HideExit(const std::string& param);
    void ShowAbout();
    void HideAbout();
    void AudioToggle();
    void RTSToggle();
    void MusicToggle();

    static void describe(engine::Schema<MenuScr>& schema);

private:
    void start() override;
    void update() override;

    void CheckGuiAnimState(bool param);
    void fadeTitle(bool away) const;
    void click() const;
    void startGame();
    void hideLevels(bool play);
    void FlipHandle();
    void OpenDoor();

    void backToMainButs(engine::SceneObject& panel);
    void ShowSettings();
    void ShowReset();
    void ShowExit();
    void QuitGame();
    void AudioCheck();
    void RTSCheck();
    void setShadows(bool on) const;
    void showMusic();

    float BackButLS_OriginalX = 0;
    float PlayButLS_OriginalX = 0;
    Pulse pulse_;
};

}  // namespace shell
