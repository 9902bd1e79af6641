#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visual/Material.h"
#include "shell/RoomFreeze.h"

namespace shell {

/// The controller of the game scene, on the object "GUI": the panel state, the panels' commands, the
/// sequence of rooms and the end of the game.
class ImageFade : public engine::Component {
public:
    using Object = engine::Ref<engine::SceneObject>;

    /// "MAIN", "HINT", "PAUSE", "ITEM", "COMPLETE", "CUT_SCENE" or "GAMEOVER".
    std::string State = "MAIN";

    Object UIHolder;  ///< The root of the HUD.
    Object TutBlock;  ///< The layer of the tutorial's tips.
    Object hintPanel, pausePanel, restartPanel, exitPanel, completePanel, ItemPanel, gameOver;
    Object Inventory;
    Object sfx;  ///< The caption of the sound switch.
    bool Audio = true;
    engine::Ref<engine::Text> loadText;  ///< Says that the save was erased.
    engine::Ref<engine::Text> stageInfo;
    engine::Ref<engine::Image> stageFade;
    engine::Ref<engine::Image> imgBack;  ///< On while the room changes.
    std::vector<engine::SharedMaterial> SkyBoxes;

    /// The rooms in play order.
    std::vector<Object> Boxes;
    int currentRoom = 0;
    int nextRoom = 0;
    /// The complete panel is on screen.
    bool lComplete = false;

    // The panel state: ImageFadePanels.cpp.

    /// The player may act on the room.
    bool inPlay() const;
    /// Takes the HUD away, freezes the room and sets `State`, unless the room is already solved or the
    /// game over: those states are final. A cut-scene begins with `suspendPlay("CUT_SCENE")`.
    void suspendPlay(std::string state);
    /// Back to "MAIN" with the HUD shown and the room restored. Does nothing and returns false once the
    /// room is solved or the game over.
    bool resumePlay();
    /// False freezes the active room, true restores it.
    void DefineColliders(bool enable);
    /// Runs a panel button's command; an unknown one does nothing.
    void OnButtonClick(const std::string& state);
    void TutSwitcher();

    // Small services: ImageFade.cpp.

    void AudioCheck();
    void AudioToggle();
    void HideStageInfo();
    /// Loads that scene at once.
    void Nextlevel(const std::string& Level);

    // From room to room: ImageFadeRooms.cpp.

    /// The room is solved. A second report from the same room is ignored.
    void CallLevelComplete();
    void NextLevel();
    void CallNext();
    void LoadBox(engine::SceneObject& box);
    void RestartLevel();
    void ToMainMenu();

    // The end of the game: ImageFadeEnding.cpp.

    void FadeOverText();
    void OverToMenu();
    /// "feed", "exit" or "reset".
    void FinalButton(const std::string& but);
    void GameOver();
    void HideGameOver();

    static void describe(engine::Schema<ImageFade>& schema);

private:
    void start() override;

    bool finished() const;
    void openPanel(engine::SceneObject& panel, std::string state);
    void closePanel(engine::SceneObject& panel);
    void swapPanels(engine::SceneObject& leaving, engine::SceneObject& coming);
    void slideCompletePanel(bool in);
    void askToExit(bool asking);
    void openLink(std::string_view setting) const;
    engine::Routine FadeStageInfo();

    void LevelComplete();
    void NextRoom();
    void LoadNextRoom();
    engine::Routine fadeThroughBlack();

    void GameOverScreen();
    void CallGameOver();
    engine::Routine fadeToWhite();
    engine::Routine FadeGameOver();
    engine::Routine fadeFinalScreenOut();

    RoomFreeze freeze_;
    bool solved_ = false;
    bool over_ = false;
};

/// The controller on "GUI". Its absence is a Fault.
ImageFade& gui(const engine::World& world);

}  // namespace shell
