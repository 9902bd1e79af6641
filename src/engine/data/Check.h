#pragma once

#include <string>
#include <vector>

namespace engine {

class DataFolder;
struct GameFile;

/// Loads every scene and resource of a game. Each mistake is a line "FILE:LINE: what is wrong".
std::vector<std::string> checkGame(const DataFolder& data, const GameFile& game);

}  // namespace engine
