#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/DataFolder.h"
#include "engine/data/GameFile.h"
#include "engine/services/Services.h"
#include "playtest/play/Player.h"

namespace playtest {

struct Options {
    std::filesystem::path data;
    /// Empty for one that is thrown away afterwards.
    std::filesystem::path save;
    std::string language = "en";

    /// Before the first scene of each run; the place to put in another AdService.
    std::function<void(engine::World&)> beforeStart;
    std::function<void(const Session&)> afterStep;
    /// Without it, `shot` does nothing.
    std::function<void(const Session&, const std::string& name)> shoot;
};

/// The game as a script starts and restarts it: on one save, with a fixed clock and punctual loads.
class Program {
public:
    explicit Program(const Options& options);
    Program(const Program&) = delete;
    ~Program();

    bool started() const { return run_ && run_->player; }
    /// Once it has started, these two only check, and wait for, what they name.
    void chooseGame(const std::string& name);
    void enterRoom(const std::string& room);

    // Only before the start.
    engine::Preferences& save();
    void changeSetting(const std::string& key, const std::string& value);

    /// Starts the game if need be.
    Player& player();
    void restart();

private:
    struct Run {
        Run(const std::filesystem::path& save, const engine::DataFolder& data, const engine::GameFile& game)
            : services(save), world(data, game, services) {}

        engine::Services services;
        engine::World world;
        std::optional<Session> session;
        std::optional<Player> player;
    };

    Run& prepared();

    const Options& options_;
    std::filesystem::path scratchFolder_;
    engine::DataFolder data_;
    std::optional<engine::GameFile> game_;
    /// Empty for the game's own first scene.
    std::string firstScene_;
    std::unique_ptr<Run> run_;
};

}  // namespace playtest
