#pragma once

#include <string>
#include <vector>

namespace engine {

class DataFolder;
struct GameFile;

/// A check that no single document can make, added at start-up by the code that needs it.
struct GameCheck {
    /// Fails as a reader of data does.
    using Function = void (*)(const DataFolder&, const GameFile&);

    explicit GameCheck(Function check);
};

/// Loads every scene and resource of a game. Each mistake is a line "FILE:LINE: what is wrong".
std::vector<std::string> checkGame(const DataFolder& data, const GameFile& game);

}  // namespace engine
