/*
 * Turns the words after `expect` or `await` into a function that can be asked about the player
 * again and again. All words are read once, when the condition is built; the closure keeps its own
 * copies and looks up the live value at each call. A condition that does not hold gives a Verdict
 * with the facts, whereas one that names something absent throws. Words after the condition are
 * left for the caller, as nothing here calls finish.
 */
#include "playtest/script/Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/DataFolder.h"
#include "engine/services/Services.h"
#include "playtest/Failure.h"
#include "playtest/play/Player.h"
#include "playtest/script/Values.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

using Test = std::function<bool(const std::string& actual)>;

/// Numbers that differ by no more than this are equal.
constexpr float kRounding = 1e-4f;

// Compares part by part, so "1,2" never equals "1,2,0". Parts that are both numbers may differ by
// the tolerance: 2.00005 agrees with 2 at 0.0001. Other parts must match as text, and a negative
// tolerance asks for that everywhere.
bool agree(const std::string& actual, const std::string& wanted, float tolerance, bool angles) {
    return std::ranges::equal(split(actual, ','), split(wanted, ','), [&](const auto& a, const auto& b) {
        const auto x = toNumber(a);
        const auto y = toNumber(b);
        if (!x || !y || tolerance < 0) return a == b;
        return std::abs(angles ? engine::angleBetween(*x, *y) : *x - *y) <= tolerance;
    });
}

template <class Order>
Test readBound(Words& words, Order order) {
    // The bound is taken while the line is read, but the actual value is checked at each call,
    // since it may not be a number until then, or cease to be one.
    return [order, bound = words.takeNumber("a number")](const std::string& actual) {
        if (!toNumber(actual)) fail("\"{}\" is not a number", actual);
        return order(*toNumber(actual), bound);
    };
}

Test readTest(Words& words, bool angles) {
    // Keywords match whole words, so "<" does not swallow the start of "<=" and the order of these
    // tests is free.
    if (words.skip("<")) return readBound(words, std::less());
    if (words.skip(">")) return readBound(words, std::greater());
    if (words.skip("<=")) return readBound(words, std::less_equal());
    if (words.skip(">=")) return readBound(words, std::greater_equal());
    if (words.skip("contains")) {
        return [part = words.take("a text")](const std::string& actual) {
            return actual.find(part) != actual.npos;
        };
    }
    // With no operator the test is for equality. `!= near 3 within 0.5` holds when the value is
    // more than 0.5 away from 3.
    const bool equal = !words.skip("!=");
    const bool near = words.skip("near");
    const bool quoted = words.quotedIsNext();
    const std::string wanted = words.take("the value that is wanted");
    // A quoted text is compared letter by letter: the code "0042" is not 42.
    const float usual = quoted ? -1 : angles ? 0.01f : kRounding;
    // `within` counts only as the second-last word of the line. An explicit `near` also overrides
    // the letter-by-letter comparison of a quoted text.
    const float tolerance = near ? words.takeOption("within").value_or(angles ? 1 : 0.01f) : usual;
    return [=](const std::string& actual) { return agree(actual, wanted, tolerance, angles) == equal; };
}

Condition readComparison(Words& words) {
    const bool saved = words.skip("saved");
    const std::string name = words.take("something to test");
    // Both spellings are searched for, because ".localEuler" does not contain ".euler". A part
    // such as ".euler.y" is an angle too.
    const bool angles = name.find(".euler") != name.npos || name.find(".localEuler") != name.npos;
    return [=, test = readTest(words, angles)](const Player& player) -> Verdict {
        const engine::World& world = player.session.world();
        // `saved` goes first, so a preference called "scene" can still be tested. A preference
        // that was never saved reads as an empty text.
        const std::string actual = saved             ? world.services().preferences.text(name).value_or("")
                                   : name == "scene" ? world.sceneName()
                                                     : valueOf(world, name);
        return {test(actual), fmt::format("{}{} is \"{}\"", saved ? "saved " : "", name, actual)};
    };
}

Condition touchable(const std::string& target) {
    return [=](const Player& player) -> Verdict {
        std::string why;
        const auto grip = player.tryReach(target, &why);
        if (grip) return {true, fmt::format("'{}' can be touched at {}", target, showPixel(grip->pixel))};
        return {false, fmt::format("'{}' cannot be touched: {}", target, why)};
    };
}

Condition logged(const std::string& text) {
    return [=](const Player& player) -> Verdict {
        const std::span lines(player.session.lines());
        // The verdict looks for the text through the session, while the fact shows at most the
        // last six lines; min keeps last() within a shorter log.
        return {player.session.logged(text),
                fmt::format("since the last action the log ends with [{}]",
                            fmt::join(lines.last(std::min<std::size_t>(lines.size(), 6)), " | "))};
    };
}

Condition played(const std::string& sound) {
    return [=](const Player& player) -> Verdict {
        // Without this check a misspelt sound would simply count as not played, and `not played`
        // would hold for it.
        if (!player.session.world().data().has("sound/" + sound + ".ogg"))
            fail("there is no sound '{}'", sound);
        const auto sounds = player.session.played();
        return {std::ranges::find(sounds, sound) != sounds.end(),
                fmt::format("the sounds since the last action are [{}]", fmt::join(sounds, ", "))};
    };
}

Verdict hasQuit(const Player& player) {
    const bool quit = player.session.world().services().device.quitRequested;
    return {quit, quit ? "the game has quit" : "the game is running"};
}

// Only the verdict is turned round: the fact still describes how things stand, and a Failure
// passes through, so `not` cannot make a wrong name succeed.
Condition opposite(const Condition& condition) {
    return [=](const Player& player) {
        Verdict verdict = condition(player);
        verdict.holds = !verdict.holds;
        return verdict;
    };
}

}  // namespace

Condition readCondition(Words& words) {
    // The rest is read as a condition of its own, so `not` may stand before any other form, even
    // another `not`.
    if (words.skip("not")) return opposite(readCondition(words));
    if (words.skip("touchable")) return touchable(words.take("a target"));
    if (words.skip("untouchable")) return opposite(touchable(words.take("a target")));
    if (words.skip("logged")) return logged(words.take("a text"));
    if (words.skip("played")) return played(words.take("a sound"));
    if (words.skip("quit")) return hasQuit;
    return readComparison(words);
}

}  // namespace playtest
