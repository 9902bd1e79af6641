#pragma once

#include <string>

#include "engine/data/GameFile.h"
#include "engine/services/Preferences.h"
#include "playtest/play/Player.h"

// All that playtest knows of the game's own classes, objects and saved keys, and only by their names.
namespace playtest {

/// The scene that holds the rooms.
inline constexpr const char* kGameScene = "baseScene";

/// The room's place in the order of play. It loads the rooms into a world of its own to find out.
int roomIndex(const engine::DataFolder& data, const engine::GameFile& game, const std::string& room);
/// Leaves the save as that of a player who has come so far.
void saveProgress(engine::Preferences& save, int roomIndex);
void saveShadows(engine::Preferences& save);

/// From the first scene into the saved room, by the menu's start button.
void startPlaying(Player& player);
/// Until the loading screen has gone and the room answers.
void awaitRoom(Player& player, const std::string& room);
/// The same for a level that is a scene of its own.
void awaitScene(Player& player, const std::string& scene);

/// Closes the item notice, opens the drawer, and drags the item's icon onto the slot.
void useItem(Player& player, const std::string& item, const std::string& slot);
/// The icons of the items that are held.
Objects heldItems(const engine::World& world);

/// A button that quits, restarts, or leaves for the menu or the next room.
bool leavesRoom(const engine::SceneObject& button);

}  // namespace playtest
