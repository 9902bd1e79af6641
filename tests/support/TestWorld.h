#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/data/DataFolder.h"
#include "engine/data/GameFile.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"

namespace tests {

/// A folder that goes away with the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

/// A world with a save in memory. A logged error fails the test unless the test takes it.
class TestWorld {
public:
    using Files = std::map<std::string, std::string>;
    struct Game {
        std::string name;
    };

    /// Loads a scene written in the test. `files` are further data files by name; those under scenes/
    /// can be loaded by their stem, and the built art, sound and fonts are at hand.
    explicit TestWorld(const std::string& scene = "[]", const Files& files = {});
    /// One of the bundled games, with no scene loaded yet.
    explicit TestWorld(const Game& game);
    ~TestWorld();

    void step(int count = 1);
    void wait(float seconds);

    /// The first object of that name, active or not.
    engine::SceneObject& object(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const {
        return object(name).get<T>();
    }

    std::vector<std::string> takeErrors();

private:
    void connect();

    TempFolder folder_;
    std::vector<std::string> errors_;

public:
    std::vector<std::string> debugLines;
    engine::DataFolder data;
    engine::GameFile game;
    engine::Services services;
    engine::World world;
};

}  // namespace tests
