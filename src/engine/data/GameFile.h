#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/data/Node.h"

namespace engine {

class DataFolder;

/// What `games/NAME.yaml` says: which scenes make up a game, and its settings.
struct GameFile {
    using Names = std::map<std::string, Node, std::less<>>;

    std::string name;
    std::string firstScene;
    Names scenes;     ///< Scene name to document.
    Names resources;  ///< Resource name to a folder of documents.
    Names settings;

    static GameFile load(const DataFolder& data, std::string_view name);

    /// Empty when the game does not set it.
    std::string setting(std::string_view key) const;
};

}  // namespace engine
