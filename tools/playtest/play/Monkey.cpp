/*
 * Plays at random until a span of game time has passed. Each round act draws one kind of deed,
 * carries it out through the player and waits a little, so that time moves on even when there was
 * nothing to do. Deeds get their targets from pick, which favours those not touched before, and
 * note logs them. Choices and lengths all draw on one generator, so adding, dropping or reordering
 * a draw changes what a seed plays.
 */
#include "playtest/play/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/PointerRouter.h"
#include "playtest/Failure.h"
#include "playtest/play/GameHabits.h"

namespace playtest {

void Monkey::play(float seconds) {
    const engine::World& world = player_.session.world();
    try {
        // The end is checked between deeds, so the last one may run past it.
        for (const float end = world.time() + seconds; world.time() < end;) act();
    } catch (const Failure& failure) {
        // last() must not be asked for more deeds than there are, hence the smaller of the two
        // counts.
        const auto last = std::span(deeds_).last(std::min<std::size_t>(deeds_.size(), 12));
        const std::string start = start_.empty() ? "" : fmt::format("\nThe monkey took over {}.", start_);
        fail("{}{}\nThe monkey's last deeds:\n    {}", failure.what(), start, fmt::join(last, "\n    "));
    }
}

std::string Monkey::summary() const {
    const std::string start = start_.empty() ? "" : fmt::format(", taking over {}", start_);
    return fmt::format("{} deeds on {} different targets, {} item drops{}", deeds_.size(), touched_.size(),
                       drops_, start);
}

void Monkey::act() {
    const float choice = between(0, 100);
    // A button is tapped in 10 of 100 cases, and up to 90 also when the view has no free spot to
    // drag and no thing can be touched, as under a panel. Otherwise 58 go to things, 14 to item
    // drops, 11 to the view, 3 to the second finger and 4 to the back key.
    if (choice < 10 || (choice < 90 && !player_.sight.idlePixel() && !pick(false))) {
        useButton();
    } else if (choice < 68) {
        useThing();
    } else if (choice < 82) {
        dropItem();
    } else if (choice < 93) {
        dragView();
    } else if (choice < 96) {
        useSecondFinger();
    } else {
        note("key back", {});
        player_.hitKey(engine::Key::Back);
    }
    // Mostly it hurries on while things still move, which is where faults hide.
    player_.session.wait(between(0, 1) < 0.85f ? between(0, 0.2f) : between(0.5f, 1.5f));
}

void Monkey::useButton() {
    const auto grip = pick(true);
    if (!grip) return;
    note("tap", *grip);
    player_.tap(grip->pixel);
}

void Monkey::useThing() {
    const auto grip = pick(false);
    if (!grip) return dragView();
    const float choice = between(0, 100);
    if (choice < 30) {
        note("tap", *grip);
        player_.tap(grip->pixel);
    } else if (choice < 55) {
        note("double-tap", *grip);
        player_.tap(grip->pixel);
        // A panel may have come up under the pointer.
        if (!engine::PointerRouter::uiAt(player_.session.world(), grip->pixel)) player_.tap(grip->pixel);
    } else if (choice < 88) {
        note("drag", *grip);
        const Vec2 offset = anyOffset(500);
        player_.drag(grip->pixel, grip->pixel + offset, between(0, 0.5f));
    } else {
        note(choice < 97 ? "circle" : "hold", *grip);
        // Both deeds press at the rim and go round the object's origin, or the touched pixel if it
        // has none on screen. A hold is a circle of zero degrees that lasts 4.5 seconds.
        const Vec2 center = player_.sight.originOf(*grip->object).value_or(grip->pixel);
        player_.press(player_.sight.rimPixel(*grip->object, center).value_or(grip->pixel));
        player_.moveRound(center, choice < 97 ? between(-400, 400) : 0, choice < 97 ? 0.8f : 4.5f);
        player_.release();
    }
}

void Monkey::dropItem() {
    const Objects icons = heldItems(player_.session.world());
    if (icons.empty()) return useThing();
    const auto from = player_.sight.touchPixel(*icons[random_() % icons.size()]);
    // An icon that is held but out of touch leads to a button instead.
    if (!from) return useButton();
    const auto goal = pick(false);
    if (!goal) return;
    note("drop an item on", *goal);
    ++drops_;
    player_.drag(*from, goal->pixel, 0.2f);
}

void Monkey::dragView() {
    const auto from = player_.sight.idlePixel();
    if (!from) return;
    note("drag the view", {{}, *from});
    player_.drag(*from, *from + anyOffset(400), 0.2f);
}

void Monkey::useSecondFinger() {
    const auto grip = pick(false);
    if (!grip) return;
    note("second on", *grip);
    // The right button stays down while useThing plays with the left, and has to be lifted
    // afterwards or it would last into the next deed.
    player_.press(grip->pixel, Player::Button::Right);
    useThing();
    player_.liftSecond();
}

std::optional<Player::Grip> Monkey::pick(bool ui) {
    std::vector<std::pair<float, engine::SceneObject*>> order;
    for (engine::SceneObject* target : player_.sight.targets()) {
        if (player_.sight.isUi(*target) != ui || leavesRoom(*target)) continue;
        // The upper bound of a random rank: 3 for a fresh target, 1 for one touched before, 0.25
        // for one that does not answer presses. A fresh target thus beats any touched one in two
        // draws of three, yet none is shut out.
        const float interest = !answersPresses(*target) ? 0.25f : touched_.contains(target->path()) ? 1 : 3;
        // Negated so that the ascending sort puts the highest draw first.
        order.emplace_back(-between(0, interest), target);
    }
    std::ranges::stable_sort(order, {}, &decltype(order)::value_type::first);
    for (const auto& [rank, target] : order) {
        // Tried in order of rank, and the first target with a pixel to touch wins; with none the
        // result is empty.
        if (const auto pixel = player_.sight.touchPixel(*target)) return Player::Grip{target, *pixel};
    }
    return {};
}

// Called before the deed is done, so a deed that fails is the last in the log. A grip without an
// object is logged but not counted as a target.
void Monkey::note(std::string_view verb, const Player::Grip& grip) {
    const std::string path = grip.object ? grip.object->path() : "";
    if (grip.object) touched_.insert(path);
    deeds_.push_back(fmt::format("{:.2f} s: {} {}", player_.session.world().time(), verb, path));
}

// The standard distributions differ from one library to the next; a seed must mean the same everywhere.
float Monkey::between(float low, float high) {
    // Shifting a 32-bit number by 8 leaves 24 bits, which a float holds exactly, and dividing by
    // 2^24 gives a fraction below 1.
    return low + (high - low) * static_cast<float>(random_() >> 8) / (1 << 24);
}

Vec2 Monkey::anyOffset(float longest) {
    // The angle is drawn in a statement of its own, which fixes the order of the two draws.
    const float angle = between(0, 2 * engine::kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * between(20, longest);
}

}  // namespace playtest
