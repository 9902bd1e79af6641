/*
 * Follows the game from room to room, through reloads, cut-scenes and the final screens, and back
 * to the menu. Each test sets saved values or starts a room, solves it through the helpers of
 * ShellWorld, and lets time run until the change is over. Results are read from the saved index,
 * the state of the gui, the curtain and the height of panels on a screen 720 high, where 360 is
 * the middle.
 */
#include <gtest/gtest.h>

#include "camera/VeskOrbitCam.h"
#include "playtest/Runner.h"
#include "shell/Loading.h"
#include "shell/MenuScr.h"
#include "shell/ShellWorld.h"

namespace shell {
namespace {

struct Progression : testing::Test, tests::ShellWorld {
    float y(std::string_view name) const { return object(name).position().y; }
    bool spotIsSolid() const { return get<engine::BoxCollider>("spot").enabled(); }
    void beginCutScene() { camera::orbitCamera(world).focusOnCut(object("spot"), 3, 0, 10, 1); }
};

TEST_F(Progression, ASavedIndexOutOfRangeMeansTheNearestRoom) {
    // The rooms are 0 to 4, so -3 becomes 0, while 5 and 99 become 4.
    for (const auto& [index, room] : {std::pair{-3, 0}, {2, 2}, {5, 4}, {99, 4}}) {
        play(index);
        EXPECT_EQ(gui().currentRoom, room);
        EXPECT_TRUE(gui().Boxes[room]->isActive());
    }
}

TEST_F(Progression, TheSelectorOffersTheNearestRoomAndPulsesOnce) {
    save().setInt(kGameOver, 1);
    // This index means the third room, but the menu lists only two levels, so level2 is the
    // nearest.
    save().setInt(kCurrentRoom, 2);
    world.loadScene("DoorsMenu");
    step();
    auto& menu = get<MenuScr>("Menu");
    menu.HideMainButs("levelselect");
    EXPECT_EQ(menu.CurrentLevelImg->parent()->name(), "level2");

    wait(0.7f);
    menu.LevelSelect(object("level1").child(0));
    wait(0.5f);
    // The choice has moved to level1, which alone may pulse: it is near half alpha after 0.5 s,
    // while level2 must be back at exactly 1.
    EXPECT_NEAR(object("level1").child(0).get<engine::Image>().color.a, 0.5f, 0.03f);
    EXPECT_EQ(object("level2").child(0).get<engine::Image>().color.a, 1);
}

TEST_F(Progression, TheCurtainWaitsForTheHostToReadyTheRoom) {
    services.device.sceneReady = false;
    play();
    // The wait inside play is normally long enough for the curtain to lift, so here it is the host
    // alone that holds it down.
    EXPECT_TRUE(curtain(world).enabled());

    services.device.sceneReady = true;
    wait(2.5f);
    EXPECT_FALSE(curtain(world).enabled());
}

TEST_F(Progression, BetweenRoomsTooTheCurtainWaitsForTheHost) {
    play();
    services.device.sceneReady = false;
    advance();
    EXPECT_EQ(gui().currentRoom, 1);
    EXPECT_TRUE(curtain(world).enabled());
    EXPECT_EQ(curtain(world).color.a, 1);

    services.device.sceneReady = true;
    wait(2);
    EXPECT_FALSE(curtain(world).enabled());
    EXPECT_TRUE(gui().inPlay() && hudShown());
}

TEST_F(Progression, ARoomThatReportsTwiceAdvancesOnce) {
    play();
    inventory().PutItemToInventory("Key1_Item", false);
    // The room reports once here and again inside advance, yet the saved index must go from 0 to 1
    // and not to 2.
    gui().CallLevelComplete();
    advance();
    EXPECT_EQ(save().getInt(kCurrentRoom), 1);
    EXPECT_TRUE(object("room1").isActive());
    EXPECT_FALSE(object("room0").isActive());
    EXPECT_TRUE(inventory().NotEmptySlots().empty());
    EXPECT_TRUE(gui().inPlay() && hudShown());

    advance();
    EXPECT_EQ(save().getInt(kCurrentRoom), 2);
    EXPECT_EQ(loader(world).music().currentTrack, 2);
}

TEST_F(Progression, TheReloadIntoRoomThreeLeavesNothingOfTheLoader) {
    play(2);
    const int scenes = world.sceneCount();
    advance();
    // The step from room 2 to 3 loads the scene anew. The loader must not be doubled by that, and
    // has to end up above the screen with the curtain off. The next step, to room 4, loads no
    // scene.
    EXPECT_EQ(world.sceneCount(), scenes + 1);
    EXPECT_EQ(gui().currentRoom, 3);
    EXPECT_EQ(world.tagged("loader").size(), 1u);
    EXPECT_EQ(y("Loader"), 1440);
    EXPECT_FALSE(curtain(world).enabled());

    advance();
    EXPECT_EQ(world.sceneCount(), scenes + 1);
}

TEST_F(Progression, TheLoadingScreenCoversTheRoomWholly) {
    play();
    loader(world).ShowLoaderRestart();
    wait(1.2f);
    // The whole colour is compared, alpha included, so a curtain that is still fading in fails.
    EXPECT_EQ(curtain(world).color, engine::kBlack);
}

TEST_F(Progression, PastTheLastRoomTheFinalScreenStaysUntilThePlayerLeaves) {
    play(4);
    advance();
    // The index 5 lies one past the last room, and is saved together with the game-over mark.
    EXPECT_EQ(save().getInt(kCurrentRoom), 5);
    EXPECT_EQ(save().getInt(kGameOver), 1);
    EXPECT_TRUE(curtain(world).enabled());
    EXPECT_EQ(curtain(world).color, engine::kBlack);
    EXPECT_EQ(y("OverText"), 360);
    EXPECT_FALSE(gui().inPlay() || hudShown());

    playtest::Runner player(world);
    // Erasing takes a second, different button, so a double tap on the first must leave the save
    // alone. After the confirmation the value reads as empty.
    player.run("double-tap FinalEraseButton\n expect saved GameOver 1");
    player.run("tap FinalEraseButton ConfirmEraseButton\n expect saved GameOver \"\"");
    player.run("tap FinalMenuButton");
    wait(4);
    EXPECT_EQ(world.sceneName(), "DoorsMenu");
    EXPECT_FALSE(curtain(world).enabled());
    EXPECT_EQ(get<engine::Text>("finalText").color.a, 0);
    EXPECT_LT(y("OverText"), 0);
}

TEST_F(Progression, TheGameOverPanelLeadsToTheMenu) {
    play();
    gui().GameOver();
    wait(5);
    EXPECT_EQ(y("GameOverPanel"), 360);
    gui().OnButtonClick("EXIT_FINAL");
    wait(2.5f);
    EXPECT_EQ(curtain(world).color, engine::kWhite);
    wait(4);
    EXPECT_EQ(world.sceneName(), "DoorsMenu");
    EXPECT_FALSE(curtain(world).enabled());
}

TEST_F(Progression, ACutSceneGivesBackOnlyARoomThatIsStillInPlay) {
    // Each case pairs what happens during the cut-scene with whether the room should come back
    // after it. Solving the room or losing the game must outlast the end of the scene.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, true},
        {[this] { gui().CallLevelComplete(); }, false},
        {[this] { gui().State = "GAMEOVER"; }, false},
        {[this] { gui().OnButtonClick("GAMEOVER"); }, false},
    };
    for (const auto& [meanwhile, resumes] : cases) {
        play();
        beginCutScene();
        wait(0.8f);
        // Below 720 the upper bar has come into the screen, so the event strikes while the
        // cut-scene runs. Above 760 it has left again, whichever way the case went.
        EXPECT_LT(y("CUP"), 720);
        meanwhile();
        wait(1);
        EXPECT_EQ(gui().inPlay(), resumes);
        EXPECT_EQ(hudShown(), resumes);
        EXPECT_EQ(spotIsSolid(), resumes);
        EXPECT_GT(y("CUP"), 760);
    }
}

TEST_F(Progression, ClosingAPanelDoesNotReopenARoomThatWasSolvedBehindIt) {
    play();
    gui().OnButtonClick("PAUSE");
    gui().CallLevelComplete();
    // Closing the panel must not simply return to play: the room was solved meanwhile, so the HUD
    // stays hidden and the spot stays switched off.
    gui().OnButtonClick("PAUSE_MAIN");
    EXPECT_EQ(gui().State, "COMPLETE");
    EXPECT_FALSE(hudShown() || spotIsSolid());
}

}  // namespace
}  // namespace shell
