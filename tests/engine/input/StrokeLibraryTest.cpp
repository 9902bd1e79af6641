/*
 * Draws random, sloppy letters and counts how many the library names rightly by each of its two
 * methods. Hand chooses the corners of a letter in a square of side 1, with y pointing down,
 * sometimes reverses them, and then turns them into a sized, slanted and jittered stroke. All its
 * chance comes from one generator with a fixed seed, so adding or moving a draw changes every
 * letter after it.
 */
#include "engine/input/StrokeLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/TestWorld.h"

namespace {

using namespace engine;
using Stroke = std::vector<Vec2>;

/// Draws letters as a careless hand would, knowing nothing of the templates.
class Hand {
public:
    // An o may start anywhere and sweeps 335 to 400 degrees, so it can stay open by 25 degrees or
    // overlap by 40.
    Stroke draw(char letter) {
        Stroke corners = letter == 'o'   ? arc(within(0, 360), within(335, 400))
                         : letter == 'c' ? openArc(within(30, 80))
                         : letter == 'l' ? Stroke{{0, 0}, near(0, 1), near(within(0.5f, 1), 1)}
                                         : letterK();
        // Strokes may run either way; a k is reversed one time in ten, the others about one in
        // three.
        if (within(0, 1) < (letter == 'k' ? 0.1f : 0.35f)) std::ranges::reverse(corners);
        return trace(corners);
    }

private:
    float within(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    Vec2 near(float x, float y) { return {x + within(-0.08f, 0.08f), y + within(-0.08f, 0.08f)}; }

    Stroke arc(float from, float sweep) {
        // The radius grows or shrinks evenly along the arc, from 0.5 to between 0.44 and 0.56, so
        // the ends of a full circle need not meet.
        const float drift = within(-0.06f, 0.06f);
        Stroke points;
        // Twenty additions of 0.05 may land slightly above 1. The margin keeps that last point,
        // which makes 21 in all.
        for (float share = 0; share <= 1.001f; share += 0.05f) {
            const float angle = toRadians(from + sweep * share);
            points.push_back((0.5f + drift * share) * Vec2(std::cos(angle), -std::sin(angle)));
        }
        return points;
    }

    // The gap lies around angle 0, on the right. A half gap of 30 starts at 30 degrees and sweeps
    // about 300, to end near 330.
    Stroke openArc(float halfGap) { return arc(halfGap, 360 - 2 * halfGap + within(-15, 15)); }

    Stroke letterK() {
        const float waist = within(0.45f, 0.65f);
        Stroke points{{0, 0}, near(0, 1), near(0.7f, within(0, 0.25f)), near(0.05f, waist), near(0.7f, 1)};
        // Six times in ten the pen goes back up the stem to the waist before it draws the upper
        // arm; otherwise it goes there straight from the foot.
        if (within(0, 1) < 0.6f) points.insert(points.begin() + 2, near(0, waist));
        return points;
    }

    /// Sizes and slants the letter, and samples it unevenly with jitter.
    Stroke trace(const Stroke& corners) {
        const float height = within(120, 500);
        const Vec2 size{height * within(0.65f, 1.15f), height};
        const float slant = within(-0.25f, 0.25f);
        const float pace = within(0.02f, 0.09f);
        Stroke points;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const float length = glm::distance(corners[i - 1], corners[i]);
            // Steps are measured before scaling. At a pace of 0.05 they vary from 0.025 to 0.075,
            // so a side of length 1 gets 14 to 40 points. A side of no length is skipped, which
            // also avoids dividing by zero.
            for (float along = 0; along < length; along += pace * within(0.5f, 1.5f)) {
                const Vec2 point = corners[i - 1] + (corners[i] - corners[i - 1]) * (along / length);
                // The slant is applied before the size, but the jitter after it, so small letters
                // suffer more from it.
                points.push_back(Vec2(point.x + slant * point.y, point.y) * size +
                                 Vec2(within(-3, 3), within(-3, 3)));
            }
        }
        return points;
    }

    std::mt19937 random_{13};
};

TEST(StrokeLibrary, NamesNineteenInTwentyOfEachSloppyLetterRightly) {
    tests::TestWorld test(tests::TestWorld::Game{"boxes"});
    const StrokeLibrary shapes(test.world.resource("shapes"));
    for (const auto method : {StrokeLibrary::Method::Plain, StrokeLibrary::Method::Protractor}) {
        // A new hand for each method starts from the same seed, so both methods judge the same
        // letters.
        Hand hand;
        for (const char letter : {'l', 'o', 'c', 'k'}) {
            int right = 0;
            for (int i = 0; i < 200; ++i)
                right += shapes.recognise(hand.draw(letter), method).name[0] == letter;
            EXPECT_GE(right, 190) << letter << " by method " << static_cast<int>(method);
            RecordProperty(letter + std::to_string(static_cast<int>(method)), right);
        }
    }
    // Two equal points have no extent to compare, and the answer must be an empty name.
    EXPECT_EQ(shapes.recognise(Stroke{{5, 5}, {5, 5}}, StrokeLibrary::Method::Plain).name, "");
}

}  // namespace
