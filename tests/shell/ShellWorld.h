#pragma once

#include <algorithm>

#include "shell/Curtain.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/Saved.h"
#include "support/TestWorld.h"

namespace tests {

/// The real loader, menu and panels around five bare rooms, "room0" to "room4".
class ShellWorld : public TestWorld {
public:
    ShellWorld() : TestWorld("[]", {{"scenes/DoorsMenu.yaml", kMenu}, {"scenes/baseScene.yaml", kGame}}) {}

    /// Starts the game scene at that saved index, and waits for the curtain to lift.
    void play(int room = 0) {
        save().setInt(shell::kCurrentRoom, room);
        world.loadScene("baseScene");
        wait(2.5f);
    }

    /// Solves the room, presses "NEXT", and waits until the change of rooms is over.
    void advance() {
        gui().CallLevelComplete();
        wait(3);
        gui().OnButtonClick("NEXT");
        wait(6);
    }

    shell::ImageFade& gui() const { return shell::gui(world); }
    shell::InventoryScript& inventory() const { return shell::inventory(world); }
    engine::Preferences& save() { return services.preferences; }
    bool hudShown() const { return gui().UIHolder->isActive(); }
    bool logged(const std::string& line) const { return std::ranges::count(debugLines, line) > 0; }

private:
    static constexpr const char* kMenu = R"(
- use: prefabs/ui/loader
- {name: Languages, LanguageManager: {}}
- {name: Main Camera, tag: MainCamera, Camera: {}, AdCall: {}}
- {name: MenuDoor, children: [{name: MenuHandle}]}
- use: prefabs/ui/menu
  with: {levels: [{picture: levels/L1, label: 380}, {picture: levels/L2, label: 381}]}
)";

    static constexpr const char* kGame = R"(
- {name: Languages, LanguageManager: {}}
- {use: prefabs/ui/loader, with: {pastMenu: 1}}
- use: prefabs/orbit_camera
  parts:
    Main Camera:
      VeskOrbitCam: {CUP: CUP, CDN: CDN, unFocusBut: unFocusBut}
      AdCallInterstital: {Hints: HintController}
- use: prefabs/ui/gui
  with: {levels: [/room0, /room1, /room2, /room3, /room4], tutorialTarget: /room0}
- repeat: {count: 5}
  name: room$($i)
  tag: Level
  active: false
  children:
    - {name: spot, at: [0, 1.2, 1.6], BoxCollider: {size: 0.3}}
    - {name: Coin, at: [1, 1.2, 1.6], BoxCollider: {size: 0.3}, PickItem: {}}
)";
};

}  // namespace tests
