/*
 * Checks that saved preferences survive wrong types, damaged files, failed writes and a sudden
 * kill. The tests often write with one Preferences object and read the file back with a fresh one,
 * which works because each setter saves at once. The fixture counts log messages, since a fault
 * may be reported once but not again and again.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/Files.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

class Save : public testing::Test {
protected:
    Save() {
        // Set before any test makes its Preferences, so that messages from their constructor are
        // counted too.
        log.sink = [this](Log::Level, std::string_view) { ++messages; };
    }

    tests::TempFolder folder;
    const std::filesystem::path file = folder.path() / "save.yaml";
    Log log;
    int messages = 0;
};

TEST_F(Save, ValuesAreTypedAndUnknownKeysSurvive) {
    folder.write("save.yaml", "Future: {note: \"a: \\\"b\\\"\\n\", list: [1, two]}\n");
    Preferences first(file, log);
    first.setFloat("Audio", 1);
    first.setInt("CurrentRoom", 7);

    const Preferences second(file, log);
    EXPECT_EQ(second.getFloat("Audio"), 1);
    // A number saved as a float is no int, even when it is whole, so the fallback is returned.
    EXPECT_EQ(second.getInt("Audio", -1), -1);
    EXPECT_EQ(second.getInt("CurrentRoom"), 7);
    EXPECT_EQ(second.getFloat("CurrentRoom", -1), -1);
    // The key is unknown to the program, yet both writes above must carry it along, quotes and
    // line break included.
    EXPECT_EQ(parseYaml(*readFile(file), "save").at("Future").at("note").text(), "a: \"b\"\n");
    EXPECT_EQ(messages, 0);
}

TEST_F(Save, ADamagedFileIsSetAsideWithOneMessage) {
    folder.write("save.yaml", "CurrentRoom: [3");
    Preferences preferences(file, log);
    EXPECT_EQ(preferences.getInt("CurrentRoom"), 0);
    preferences.setInt("CurrentRoom", 1);
    // The broken text is kept beside the save, and the new file starts from defaults.
    EXPECT_EQ(readFile(folder.path() / "save.yaml.damaged"), "CurrentRoom: [3");
    EXPECT_EQ(messages, 1);
}

TEST_F(Save, OneThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    folder.write("save.yaml", "");
    // No file can exist below a regular file, so both writes fail. The value must still be held in
    // memory.
    Preferences preferences(file / "below a file", log);
    preferences.setInt("CurrentRoom", 1);
    preferences.setInt("CurrentRoom", 2);
    EXPECT_EQ(preferences.getInt("CurrentRoom"), 2);
    EXPECT_EQ(messages, 1);
}

TEST_F(Save, AKillAtAnyInstantLeavesAWholeFile) {
    Preferences preferences(file, log);
    preferences.setInt("Privacy", 1);
    for (int round = 0; round < 20; ++round) {
        // The child writes without end and never gets back into the test. The parent kills it in
        // the midst of that.
        const pid_t writer = fork();
        if (writer == 0) {
            for (int n = 0;; ++n) preferences.setInt("CurrentRoom", n);  // Until it is killed.
        }
        // A failed fork gives -1, and kill() with -1 would signal every process it may reach, so
        // the test has to stop here.
        ASSERT_GT(writer, 0);
        // The delay grows from 2000 to 5230 microseconds, so the kill falls at a different point
        // each round.
        usleep(2000 + round * 170);
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that nobody writes while the file is read.
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(Preferences(file, log).getInt("Privacy"), 1);
    }
}

TEST(Links, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    const Device device{.browser = [&](const std::string& address) { opened.push_back(address); }};
    // The empty address, the file and the one with a space must all be refused.
    for (const char* address : {"", "file:///etc/passwd", "https://a.example/ -x", "https://a.example/"}) {
        device.openLink(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/"));
}

}  // namespace
