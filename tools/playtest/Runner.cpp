/*
 * Plays script lines, each a verb and its words, on a Program of its own or on a borrowed world.
 * play hands a line to runLine, which tries the set-up verbs, then the player's actions, then the
 * verbs handled on the spot. Set-up verbs other than room need a Program and fail on a borrowed
 * world. A standard exception on the way leaves play as a Failure that begins with the line's
 * place.
 */
#include "playtest/Runner.h"

#include "playtest/play/GameHabits.h"
#include "playtest/script/Actions.h"
#include "playtest/script/Condition.h"
#include "playtest/script/Values.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

// How long await lasts when the line gives no time of its own.
constexpr float kAwaitSeconds = 30;

void writeSaved(engine::Preferences& save, Words& words) {
    const std::string key = words.take("a key");
    // A dot decides the type: 7 is saved as an int, 7.0 as a float.
    const bool whole = words.text().find('.') == std::string::npos;
    const float value = words.takeNumber("a number");
    words.finish();
    if (whole) {
        save.setInt(key, static_cast<int>(value));
    } else {
        save.setFloat(key, value);
    }
}

}  // namespace

// Program keeps a reference to its options, so it must get the member; the parameter is gone once
// the constructor returns.
Runner::Runner(Options options) : options_(std::move(options)) { program_.emplace(options_); }

Runner::Runner(engine::World& world) { borrowedPlayer_.emplace(borrowedSession_.emplace(world)); }

Program& Runner::program() {
    if (!program_) fail("this script plays on a world that is running already");
    return *program_;
}

// With a Program this starts the game if need be, so the first verb that asks for the player also
// ends the time for saved and setting.
Player& Runner::player() { return program_ ? program_->player() : *borrowedPlayer_; }

void Runner::runFile(const std::filesystem::path& file) {
    for (const Line& line : readScriptFile(file)) play(line);
}

void Runner::run(std::string_view script, const std::filesystem::path& name) {
    for (const Line& line : readScript(script, name)) play(line);
}

void Runner::play(const Line& line) {
    place_ = line.place;
    try {
        Words words(line.text);
        runLine(words);
    } catch (const std::exception& failure) {
        fail("{}: {}", line.place, failure.what());
    }
}

void Runner::runLine(Words& words) {
    const std::string verb = words.take("a verb");
    // Set-up goes first, before anything below can call player() and start the game too early.
    if (runSetUp(verb, words)) return;

    if (const Action action = actionNamed(verb)) {
        player().session.forgetThePast();
        action(player(), words);
    } else if (verb == "expect") {
        check(words, 0);
    } else if (verb == "await") {
        check(words, words.takeOption("for").value_or(kAwaitSeconds));
    } else if (verb == "wait") {
        player().session.wait(words.takeSeconds());
    } else if (verb == "repeat") {
        for (float left = words.takeNumber("a count"); left >= 1; --left) {
            // runLine uses up its words, so each round gets a fresh copy. A count of 2.5 plays
            // twice, and one below 1 not at all.
            Words again = words;
            runLine(again);
        }
        // Only the copies were used up; words still holds the repeated command, so it must not
        // reach finish() below.
        return;
    } else if (verb == "include") {
        fail("an include stands on a line of its own");
    } else if (verb == "shot") {
        const std::string name = words.takeLast("a name for the picture");
        if (name.find('/') != name.npos) fail("the name of a shot cannot hold a slash");
        // The name is read and checked even when no pictures are taken, so a bad one fails either
        // way.
        if (options_.shoot) options_.shoot(player().session, name);
    } else if (verb == "list") {
        list(words.empty() ? "" : words.takeLast("a text"));
    } else if (verb == "print") {
        while (!words.empty()) {
            const std::string name = words.take("a value");
            fmt::print("{} is \"{}\"\n", name, valueOf(world(), name));
        }
    } else {
        fail("there is no verb '{}'", verb);
    }
    words.finish();
}

// Returns false, with words untouched, for a verb that is not its own.
bool Runner::runSetUp(const std::string& verb, Words& words) {
    if (verb == "game") {
        program().chooseGame(words.takeLast("a game"));
    } else if (verb == "room") {
        const std::string room = words.takeLast("a room");
        // A borrowed world is running already, so the room can only be awaited there.
        program_ ? program_->enterRoom(room) : awaitRoom(player(), room);
    } else if (verb == "saved") {
        writeSaved(program().save(), words);
    } else if (verb == "setting") {
        const std::string key = words.take("a key");
        program().changeSetting(key, words.takeLast("a value"));
    } else if (verb == "restart") {
        // Stray words are refused before the running game is thrown away.
        words.finish();
        program().restart();
    } else {
        return false;
    }
    return true;
}

void Runner::check(Words& words, float seconds) {
    // Kept for the messages, before readCondition works through the words.
    const std::string wanted = words.text();
    const Condition condition = readCondition(words);
    // Comes before the wait, so a badly written line fails at once and not after 30 s.
    words.finish();

    // Lives outside the lambda so that the last fact seen can be reported when time runs out.
    Verdict verdict;
    const auto holds = [&] {
        // Only a Failure counts as not holding yet; other exceptions end the wait and reach play.
        try {
            verdict = condition(player());
        } catch (const Failure& absent) {
            // What it names may yet come.
            verdict = {false, absent.what()};
        }
        return verdict.holds;
    };
    if (player().session.waitUntil(holds, seconds)) return;
    if (seconds == 0) fail("expected {}, but {}", wanted, verdict.fact);
    fail("waited {} s for {}, but {}", seconds, wanted, verdict.fact);
}

void Runner::list(const std::string& filter) {
    player().waitForView();
    const Sight& sight = player().sight;
    for (const engine::SceneObject* target : sight.targets()) {
        // An empty filter is found in every path, so nothing is skipped.
        if (target->path().find(filter) == std::string::npos) continue;
        const auto area = sight.areaOf(*target);
        // A target that cannot be touched is listed with the reason, but one of the UI only when a
        // filter was given.
        if (const auto pixel = sight.touchPixel(*target)) {
            const Vec2 size = area->high - area->low;
            fmt::print("{:>9}  {}  ({:.0f}x{:.0f})\n", showPixel(*pixel), target->path(), size.x, size.y);
        } else if (!filter.empty() || !sight.isUi(*target)) {
            fmt::print("{:>9}  {}: {}\n", "-", target->path(), sight.whyUntouchable(*target));
        }
    }
}

}  // namespace playtest
