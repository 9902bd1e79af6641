#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "playtest/play/Player.h"

namespace playtest {

/// Plays at random, but aims as a player does: at things that can be touched, and most of all at those that
/// it has not tried yet. It presses no button that would take it out of its room.
class Monkey {
public:
    /// `start` tells where it took over from a script, if it did.
    Monkey(Player& player, std::uint32_t seed, std::string start = "")
        : player_(player), random_(seed), start_(std::move(start)) {}

    /// A Failure tells of its last few deeds.
    void play(float seconds);
    /// One line on what it has done.
    std::string summary() const;

private:
    void act();
    void useButton();
    void useThing();
    void dropItem();
    void dragView();
    void useSecondFinger();

    std::optional<Player::Grip> pick(bool ui);
    void note(std::string_view verb, const Player::Grip& grip);
    float between(float low, float high);
    Vec2 anyOffset(float longest);

    Player& player_;
    std::mt19937 random_;
    std::string start_;
    std::vector<std::string> deeds_;
    std::set<std::string> touched_;
    int drops_ = 0;
};

}  // namespace playtest
