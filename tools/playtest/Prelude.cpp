#include "playtest/Prelude.h"

#include <random>

#include "playtest/Runner.h"
#include "playtest/script/Actions.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

/// Enough to leave undone what opens the door, and the grip that it may take.
constexpr std::size_t kLeftUndone = 3;

/// Whether the player does something on this line, rather than set out, wait or test.
bool isDeed(const Line& line) {
    Words words(line.text);
    if (words.skip("repeat") && words.numberIsNext()) words.take("a count");
    return !words.empty() && actionNamed(words.take("a verb"));
}

}  // namespace

Prelude::Prelude(const std::filesystem::path& script, std::uint32_t seed) : lines_(readScriptFile(script)) {
    std::vector<std::size_t> deedLines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (isDeed(lines_[i])) deedLines.push_back(i);
    }
    deeds_ = deedLines.size();
    // The raw numbers of the generator, unlike the standard distributions, are the same everywhere.
    std::mt19937 random(seed);
    played_ = deeds_ > kLeftUndone ? random() % (deeds_ - kLeftUndone + 1) : 0;
    end_ = played_ < deeds_ ? deedLines[played_] : lines_.size();
}

void Prelude::play(Runner& runner) const {
    for (std::size_t i = 0; i < end_; ++i) runner.play(lines_[i]);
    Player& player = runner.player();
    if (player.session.mouse().held(Player::Button::Left)) player.release();
    if (player.session.mouse().ring()) player.liftSecond();
}

std::string Prelude::cut() const {
    const std::string place = end_ < lines_.size() ? "before " + lines_[end_].place : "at the end";
    return fmt::format("after {} of the script's {} deeds, {}", played_, deeds_, place);
}

}  // namespace playtest
