/*
 * Gives a FrameWatch invented times and compares the gaps, the line about a slow frame and the
 * closing summary. Marks for stepping and drawing are set between two shown frames and belong to
 * the later one.
 */
#include "host/window/FrameWatch.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(FrameWatch, TellsTheGapsBetweenFramesAndWhatTookThem) {
    FrameWatch watch;
    FrameWatch::Clock::time_point now{};
    // The first frame has none before it, so its gap is 0, yet it counts among the 5 frames of the
    // summary.
    EXPECT_EQ(watch.shown(now), 0);
    EXPECT_EQ(watch.shown(now += 16ms), 16);

    // Steps last from 2 to 32 ms, which is 30, and drawing from there to 150, which is 118. The 2
    // ms before the first mark belong to neither.
    watch.stepping(now + 2ms);
    watch.drawing(now + 32ms);
    EXPECT_EQ(watch.shown(now += 150ms), 150);
    EXPECT_EQ(watch.hitchLine("study", "covered"),
              "A frame came 150 ms after the last (steps 30 ms, drawing 118 ms), in study, covered");

    // A frame that marks nothing says so, rather than reuse the marks of the last.
    EXPECT_EQ(watch.shown(now += 101ms), 101);
    EXPECT_EQ(watch.hitchLine("study", "in play"),
              "A frame came 101 ms after the last (steps 0 ms, drawing 0 ms), in study, in play");
    // Exactly 100 ms is not over 100, so the summary counts just the 150 and the 101.
    watch.shown(now += 100ms);
    EXPECT_EQ(watch.summary(), "5 frames, longest 150 ms, 2 over 100 ms");
}

}  // namespace
}  // namespace host
