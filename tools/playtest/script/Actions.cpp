/*
 * Turns the verb of a script line into what a player does with pointer or keys. The function that
 * actionNamed returns takes its arguments off the Words, has Player turn targets into pixels, and
 * then acts. Options such as `over 2` are taken first, because they stand at the end of the line,
 * where takeLast or finish would refuse them. Press, move and release on separate lines share the
 * session's mouse, while hold, circle and stroke let go by themselves.
 */
#include "playtest/script/Actions.h"

#include <cmath>
#include <map>

#include "playtest/Failure.h"
#include "playtest/play/Facing.h"
#include "playtest/play/GameHabits.h"
#include "playtest/play/Player.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

using engine::Key;

// The default length of a move or a drag, the shortest default for a circle, and twice the default
// for one leg of a stroke.
constexpr float kDragSeconds = 0.5f;
constexpr float kDegreesPerSecond = 180;

Vec2 lastOffset(Words& words) {
    const Vec2 offset{words.takeNumber("pixels to the right"), words.takeNumber("pixels upwards")};
    words.finish();
    return offset;
}

void tap(Player& player, Words& words) {
    do {
        // Each target is looked up only after the tap before it, so one tap may bring up the next
        // target.
        player.tap(player.reach(words.take("a target")).pixel);
    } while (!words.empty());
}

void doubleTap(Player& player, Words& words) {
    player.doubleTap(player.reach(words.takeLast("a target")).pixel);
}

void press(Player& player, Words& words) { player.press(player.reach(words.takeLast("a target")).pixel); }

void move(Player& player, Words& words) {
    const float seconds = words.takeOption("over").value_or(kDragSeconds);
    const Vec2 from = player.session.mouse().position();
    player.moveTo(words.skip("to") ? player.locate(words.takeLast("a target")) : from + lastOffset(words),
                  seconds);
}

void release(Player& player, Words& words) {
    words.finish();
    player.release();
}

void hold(Player& player, Words& words) {
    const std::string target = words.take("a target");
    const float seconds = words.takeSeconds();
    // Left-over words are refused before the press, so a faulty line leaves nothing held down.
    words.finish();
    player.press(player.reach(target).pixel);
    player.session.wait(seconds);
    player.release();
}

void second(Player& player, Words& words) {
    if (words.skip("on")) {
        player.press(player.reach(words.takeLast("a target")).pixel, Player::Button::Right);
    } else if (words.skip("move")) {
        if (!player.session.mouse().held(Player::Button::Right)) {
            fail("a mouse can move the second finger only straight after 'second on'");
        }
        move(player, words);
    } else if (words.skip("lift")) {
        words.finish();
        player.liftSecond();
    } else {
        fail("expected 'on', 'move' or 'lift'");
    }
}

void drag(Player& player, Words& words) {
    const float seconds = words.takeOption("over").value_or(kDragSeconds);
    const std::string target = words.take("a target");
    const std::string goal = words.skip("onto") ? words.takeLast("a target") : "";
    Vec2 offset = goal.empty() ? lastOffset(words) : Vec2(0);

    const Player::Grip grip = player.reach(target);
    // The goal is measured from the target's own place, not from the grip, so the target keeps its
    // position relative to the pointer. With the target at (100, 50), the grip at (110, 50) and
    // the goal at (300, 80), the offset is (200, 30) and the pointer ends at (310, 80).
    if (!goal.empty()) offset = player.locate(goal) - player.locate(target);
    player.drag(grip.pixel, grip.pixel + offset, seconds);
}

void circle(Player& player, Words& words) {
    const auto seconds = words.takeOption("over");
    const std::string target = words.take("a target");
    const float degrees = words.takeNumber("degrees, anticlockwise");
    const std::string pivot =
        words.skip("about") ? words.take("a pivot") : target.substr(0, target.find('@'));
    words.finish();

    const Player::Grip grip = player.reach(target);
    const Vec2 center = player.originOf(pivot);
    // A target with a comma in it keeps the very pixel it was reached at. Otherwise the grip moves
    // to the rim, or stays put when no rim pixel is found.
    const bool exact = target.find(',') != target.npos;
    player.press(exact ? grip.pixel : player.sight.rimPixel(*grip.object, center).value_or(grip.pixel));
    // At 180 degrees a second a full turn takes 2 seconds, while 30 degrees would take 0.17 and is
    // raised to 0.5. The sign of the angle does not affect the time.
    player.moveRound(center, degrees,
                     seconds.value_or(std::max(kDragSeconds, std::abs(degrees) / kDegreesPerSecond)));
    player.release();
}

void stroke(Player& player, Words& words) {
    const auto seconds = words.takeOption("over");
    const Vec2 start = player.reach(words.take("a place to start")).pixel;
    std::vector<Vec2> corners;
    do {
        corners.push_back(player.locate(words.take("a place to go to")));
    } while (!words.empty());

    player.press(start);
    for (const Vec2& corner : corners) {
        // The option covers the whole stroke: 2 seconds over 4 corners gives 0.5 for each leg,
        // whatever its length.
        player.moveTo(corner, seconds ? *seconds / static_cast<float>(corners.size()) : kDragSeconds / 2);
    }
    player.release();
}

void use(Player& player, Words& words) {
    const std::string item = words.take("an item");
    if (!words.skip("on")) fail("expected: use ITEM on SLOT");
    useItem(player, item, words.takeLast("a target"));
}

void key(Player& player, Words& words) {
    static const std::map<std::string, Key> kKeys{{"back", Key::Back}, {"space", Key::Space},
                                                  {"up", Key::Up},     {"down", Key::Down},
                                                  {"left", Key::Left}, {"right", Key::Right}};
    const std::string name = words.takeLast("a key");
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Relies on the digit keys following one another in Key: '7' becomes Digit0 + 7.
        player.hitKey(static_cast<Key>(static_cast<int>(Key::Digit0) + name[0] - '0'));
    } else if (kKeys.contains(name)) {
        player.hitKey(kKeys.at(name));
    } else {
        fail("there is no key '{}'", name);
    }
}

}  // namespace

Action actionNamed(std::string_view verb) {
    static const std::map<std::string_view, Action> kActions{
        {"tap", tap},
        {"double-tap", doubleTap},
        {"press", press},
        {"move", move},
        {"release", release},
        {"hold", hold},
        {"second", second},
        {"drag", drag},
        {"circle", circle},
        {"stroke", stroke},
        {"use", use},
        {"key", key},
        {"face", [](Player& player, Words& words) { face(player, words.takeLast("a target")); }},
    };
    const auto found = kActions.find(verb);
    return found == kActions.end() ? nullptr : found->second;
}

}  // namespace playtest
