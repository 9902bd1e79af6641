/*
 * Plays the sources of a test world through the mixer and measures the peak of what reaches SDL's
 * disk driver. The mixer has to be updated again and again for changes in the world to reach the
 * output, so listening does both: it updates until enough has been written, then reads the new
 * part back.
 */
#include "host/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/sound/Listener.h"
#include "support/TestWorld.h"

namespace host {
namespace {

using engine::AudioSource;

/// Listens through SDL's disk driver, which writes what would be heard to a file.
class MixerTest : public testing::Test {
protected:
    // SDL reads these variables when audio is opened, so they must be set before a test makes its
    // Mixer.
    MixerTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "4", 1);
    }

    /// Runs the mixer until that much more has been written, and returns its peak.
    int listen(Mixer& mixer, float seconds) {
        // The file must already be there, as file_size throws otherwise. Only what is written
        // after this point is measured.
        const auto start = std::filesystem::file_size(file_);
        Samples samples(2 * static_cast<std::size_t>(seconds * kAudioRate));
        const std::size_t bytes = samples.size() * sizeof samples[0];
        do {
            mixer.update(test.world);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::filesystem::file_size(file_) < start + bytes);
        std::ifstream(file_, std::ios::binary)
            .seekg(start)
            .read(reinterpret_cast<char*>(samples.data()), bytes);
        return std::ranges::max(samples);
    }

    /// Lets a change take hold first.
    int settledPeak(Mixer& mixer) {
        // Three short listens are thrown away, so that fades and sound already queued do not count
        // in the peak.
        for (int i = 0; i < 3; ++i) listen(mixer, 0.1f);
        return listen(mixer, 0.3f);
    }

    tests::TestWorld test{R"(
- {name: click, AudioSource: {clip: ui/click}}
- {name: hum, AudioSource: {clip: electric/hum_loop, loop: true}}
- {name: music, AudioSource: {clip: music/dungeon, loop: true, volume: 0.12}}
)"};

private:
    tests::TempFolder folder_;
    std::filesystem::path file_ = folder_.path() / "heard.raw";
};

TEST_F(MixerTest, EffectsAndMusicFollowTheirSourcesAndTheListener) {
    Mixer mixer;
    engine::Listener& listener = test.world.listener();
    // Music goes twice, to show that it can be played again after its object was switched off and
    // on.
    for (const char* name : {"hum", "music", "music"}) {
        SCOPED_TRACE(name);
        test.get<AudioSource>(name).play();
        EXPECT_THAT(settledPeak(mixer), testing::AllOf(testing::Gt(300), testing::Lt(4000)));
        listener.paused = true;
        EXPECT_EQ(settledPeak(mixer), 0);
        // Assigning a whole new listener also ends the pause, so the silence now comes from the
        // volume alone.
        listener = {.volume = 0};
        EXPECT_EQ(settledPeak(mixer), 0);
        listener.volume = 1;
        EXPECT_GT(settledPeak(mixer), 300);
        test.object(name).setActive(false);
        EXPECT_EQ(settledPeak(mixer), 0);
        test.object(name).setActive(true);
    }
}

TEST_F(MixerTest, ASoundShorterThanASlowFrameIsHeardOnce) {
    Mixer mixer;
    test.get<AudioSource>("click").play();
    // The world moves on a second without a mixer update, so the click is over before the mixer
    // first sees it. It must be heard all the same, and not again later.
    test.wait(1);
    EXPECT_GT(listen(mixer, 2), 3000);
    EXPECT_EQ(settledPeak(mixer), 0);
}

TEST_F(MixerTest, WithoutADeviceItSaysSoOnce) {
    // Replaces the driver chosen by the fixture, so no device can be opened.
    setenv("SDL_AUDIODRIVER", "none", 1);
    std::vector<std::string> lines;
    test.services.log.sink = [&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); };
    Mixer mixer;
    test.get<AudioSource>("music").play();
    // Updated twice with music playing, and still only one line may be logged.
    mixer.update(test.world);
    mixer.update(test.world);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no audio device")));
}

}  // namespace
}  // namespace host
