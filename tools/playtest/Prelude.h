#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "playtest/script/Lines.h"

namespace playtest {

class Runner;

/// What the monkey plays of a walkthrough before it plays at random, so that it starts from deep inside a
/// level: every line before one of the player's deeds, which the seed picks from the first to the last few.
/// Those last few are left undone, so that the level is not yet solved.
class Prelude {
public:
    Prelude(const std::filesystem::path& script, std::uint32_t seed);

    /// Then lets go of whatever the fingers hold, as a player may at any moment.
    void play(Runner& runner) const;
    /// Where it stops, for the monkey's messages.
    std::string cut() const;

private:
    std::vector<Line> lines_;
    std::size_t deeds_ = 0;
    std::size_t played_ = 0;
    /// The line of the first deed left undone; as many as there are lines when none is.
    std::size_t end_ = 0;
};

}  // namespace playtest
