#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/Failure.h"
#include "playtest/Program.h"
#include "playtest/script/Lines.h"

namespace playtest {

class Words;

/// Plays scripts. When one does not hold it throws a Failure that reads "SCRIPT:LINE: why".
///
///     playtest::Runner runner({.data = THIRTEEN_CONTENT});
///     runner.run("room L1\n tap Card_Item\n await ImageFade.State ITEM");
class Runner {
public:
    explicit Runner(Options options);
    /// Plays on a world that is running already, so there is no starting or restarting.
    explicit Runner(engine::World& world);

    /// Each call goes on from where the last one ended. Includes are found beside `name`.
    void run(std::string_view script, const std::filesystem::path& name = "script");
    void runFile(const std::filesystem::path& file);
    /// One line of a script read already. A Failure puts its place first.
    void play(const Line& line);
    /// Of the line being played, or empty.
    std::string_view place() const { return place_; }

    Program& program();
    Player& player();
    engine::World& world() { return player().session.world(); }

private:
    void runLine(Words& words);
    bool runSetUp(const std::string& verb, Words& words);
    void check(Words& words, float seconds);
    void list(const std::string& filter);

    Options options_;
    std::optional<Program> program_;
    std::optional<Session> borrowedSession_;
    std::optional<Player> borrowedPlayer_;
    std::string place_;
};

}  // namespace playtest
