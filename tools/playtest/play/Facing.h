#pragma once

#include <string>

namespace playtest {

class Player;

/// Drags the view round, and then up and down, until the target can be touched. It learns how the camera
/// answers a drag by trying, as a player does.
void face(Player& player, const std::string& target);

}  // namespace playtest
