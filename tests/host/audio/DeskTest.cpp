/*
 * Feeds the desk constant samples and reads the mixed left channel back, so that gains, fades,
 * pitch and pausing show as plain numbers.
 */
#include "host/audio/Desk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace host {
namespace {

/// Appends the left channel of so many further frames.
void record(Desk& desk, int frames, std::vector<int>& heard, std::int16_t stream = 0) {
    // Two samples a frame, left then right. The desk mixes into a buffer that already holds the
    // stream.
    Samples output(2 * frames, stream);
    desk.mix(output);
    for (int i = 0; i < frames; ++i) heard.push_back(output[2 * i]);
}

int largestJump(std::vector<int> heard) {
    // The first element stays as it is, so a loud first frame counts as a jump from silence.
    std::adjacent_difference(heard.begin(), heard.end(), heard.begin());
    return std::max(std::ranges::max(heard), -std::ranges::min(heard));
}

TEST(Desk, ALoopAndTheStreamStartAndStopWithoutAClick) {
    Desk desk;
    std::vector<int> heard;
    desk.start({1, 0.5f}, std::make_shared<Samples>(200, 20000), 1, true);
    desk.setStreamGain(0.25f);
    record(desk, 4000, heard, 20000);
    // 20000 at 0.5 plus the stream's 20000 at 0.25.
    EXPECT_EQ(heard.back(), 15000);

    // A voice missing from the levels is faded out, not cut, and so is the stream, which is why it
    // is not silent yet.
    desk.setLevels({}, false);
    desk.setStreamGain(0);
    EXPECT_FALSE(desk.streamIsSilent());
    record(desk, 4000, heard, 20000);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_TRUE(desk.streamIsSilent());
    EXPECT_LT(largestJump(heard), 100);
}

TEST(Desk, PitchChangesTheSpeedAndALoudSumDoesNotWrap) {
    Desk desk;
    std::vector<int> heard;
    // 200 samples are 100 frames, which pitch 2 plays in 50. Three voices sum to 60000, beyond 16
    // bits, and must be held at the top.
    for (const unsigned id : {1, 2, 3}) desk.start({id, 1}, std::make_shared<Samples>(200, 20000), 2, false);
    record(desk, 100, heard);
    EXPECT_GT(heard[0], 32000);
    EXPECT_GT(heard[49], 32000);
    EXPECT_EQ(heard[50], 0);
}

TEST(Desk, APausedVoiceKeepsItsPlace) {
    Desk desk;
    std::vector<int> heard;
    const Desk::Level levels[] = {{1, 1}};
    desk.start(levels[0], std::make_shared<Samples>(2 * 10000, 1000), 1, false);
    desk.setLevels(levels, true);
    // Five times the length of the sound, so a voice that ran on while paused would be over before
    // it is resumed.
    record(desk, 50000, heard);
    EXPECT_EQ(heard.back(), 0);
    desk.setLevels(levels, false);
    record(desk, 5000, heard);
    EXPECT_EQ(heard.back(), 1000);
}

}  // namespace
}  // namespace host
