/*
 * Loads a game's document through the `DataFolder` and checks it before handing it out: the first
 * scene must be listed, and each resource folder must hold a document. The values stay nodes, so
 * that later errors can point at their lines.
 */
#include "engine/data/GameFile.h"

#include "engine/data/DataFolder.h"

namespace engine {
namespace {

// A null map stands for an optional section that was left out. Values are checked to be scalars
// here, so `text()` on them cannot fail later.
GameFile::Names readNames(const Node* map) {
    GameFile::Names names;
    if (!map) return names;
    for (const auto& [key, value] : map->entries()) {
        if (!value.isScalar()) value.fail("'" + key.text() + "' needs a text");
        names.emplace(key.text(), value);
    }
    return names;
}

}  // namespace

GameFile GameFile::load(const DataFolder& data, std::string_view name) {
    const std::string document = "games/" + std::string(name);
    const Node file = data.document(document, Node({std::make_shared<std::string>(document + ".yaml")}));
    file.allowOnly({"first", "scenes", "resources", "settings"});

    GameFile game{std::string(name), file.at("first").text(), readNames(&file.at("scenes")),
                  readNames(file.find("resources")), readNames(file.find("settings"))};
    if (!game.scenes.contains(game.firstScene))
        file.at("first").fail("'" + game.firstScene + "' is not a scene");
    for (const auto& [resource, folder] : game.resources) {
        if (data.documentsIn(folder.text()).empty())
            folder.fail("there is nothing in '" + folder.text() + "'");
    }
    return game;
}

std::string GameFile::setting(std::string_view key) const {
    const auto found = settings.find(key);
    // A setting written as an empty text looks the same as one that is not set.
    return found == settings.end() ? "" : found->second.text();
}

}  // namespace engine
