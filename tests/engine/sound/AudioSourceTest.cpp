/*
 * Checks how long sounds play, measured in steps of the world, and how pausing and switching
 * objects off affects them. A source runs on game time, at 60 steps a second, so its two-second
 * clip lasts 120 steps. The last test covers files that are missing, damaged or cut short.
 */
#include "engine/sound/AudioSource.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/sound/Listener.h"
#include "engine/sound/OggLength.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using tests::TestWorld;

// clock/loop lasts exactly two seconds.
int stepsUntilSilent(TestWorld& test, const AudioSource& source) {
    // The limit of 1000 keeps a source that never falls silent from hanging the test.
    int steps = 0;
    for (; source.isPlaying() && steps < 1000; ++steps) test.step();
    return steps;
}

TEST(AudioSource, PlaysForTheClipsLengthInGameTime) {
    TestWorld test("[{name: clock, AudioSource: {clip: clock/loop}}]");
    auto& source = test.get<AudioSource>("clock");
    EXPECT_FALSE(source.isPlaying());

    source.play();
    test.step(50);
    // Playing again starts from the beginning: 120 steps remain, not 70. It also counts as a play
    // of its own, which makes three below.
    source.play();
    EXPECT_EQ(stepsUntilSilent(test, source), 120);

    // At double pitch the clip passes in half the time.
    source.pitch = 2;
    source.play();
    EXPECT_EQ(stepsUntilSilent(test, source), 60);
    EXPECT_EQ(test.world.listener().timesPlayed["clock/loop"], 3);
}

TEST(AudioSource, WaitsWhileTheListenerIsPaused) {
    TestWorld test("[{name: clock, AudioSource: {clip: clock/loop}}]");
    auto& source = test.get<AudioSource>("clock");
    source.play();
    test.step(20);
    test.world.listener().paused = true;
    test.step(300);
    test.world.listener().paused = false;
    // The 300 paused steps do not count, so 120 - 20 are left.
    EXPECT_EQ(stepsUntilSilent(test, source), 100);
}

TEST(AudioSource, FollowsItsObjectsActivity) {
    TestWorld test(R"(
- name: room
  children:
    - {name: fire, AudioSource: {clip: clock/loop, loop: true, autoplay: true}}
    - {name: door, AudioSource: {clip: clock/loop}}
)");
    auto& fire = test.get<AudioSource>("fire");
    auto& door = test.get<AudioSource>("door");
    test.wait(5);
    EXPECT_TRUE(fire.isPlaying());

    door.play();
    test.object("room").setActive(false);
    EXPECT_FALSE(fire.isPlaying());
    // Playing in an inactive room has no effect. When the room returns, the fire starts again by
    // its autoplay, while the door stays silent, although it was also playing when the room went
    // off.
    door.play();
    test.object("room").setActive(true);
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_FALSE(door.isPlaying());
}

TEST(Sound, AMissingOrDamagedFileIsNamed) {
    // Wrapped in a function because the matcher has to make the call itself to catch what it
    // throws.
    const auto load = [] { TestWorld("[{AudioSource: {clip: no/such}}]"); };
    EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::HasSubstr("sound/no/such.ogg")));

    std::ostringstream file;
    file << std::ifstream(THIRTEEN_CONTENT "/sound/clock/loop.ogg", std::ios::binary).rdbuf();
    const std::string whole = file.str();
    EXPECT_EQ(oggLength(whole), 2.f);
    // Tries each of the first 100 bytes, where the headers begin, and then every 97th to save
    // time. One flipped bit or a cut at any of these places, even down to an empty text, must
    // leave the file without a length.
    for (std::size_t at = 0; at < whole.size(); at += at < 100 ? 1 : 97) {
        std::string changed = whole;
        changed[at] ^= 0x10;
        EXPECT_FALSE(oggLength(changed)) << "changed at " << at;
        EXPECT_FALSE(oggLength(whole.substr(0, at))) << "cut at " << at;
    }
}

}  // namespace
}  // namespace engine
