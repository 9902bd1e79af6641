/*
 * Turns the command line into an Options value. parse starts from the defaults, with the content
 * folder already found, and ties each option to a field, so that CLI11 writes straight into the
 * struct as it reads. Asking for help gives an empty result, while a mistake leaves parse as an
 * exception for the caller to report.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "host/window/System.h"

namespace app {
namespace {

constexpr int kLongestSide = 8192;

/// The content lies beside the program in a build folder, and under share/ once it is installed.
std::filesystem::path bundledData() {
    const std::filesystem::path folder = host::programFolder();
    const std::filesystem::path installed = (folder / "../share/thirteen").lexically_normal();
    // With neither folder present the build path is returned, so main's message names the place
    // beside the program.
    return !exists(folder / "content") && exists(installed) ? installed : folder / "content";
}

void readSize(const std::string& text, host::WindowOptions& window) {
    // Catches a character after the height: 1280x720 fills two values and passes, 1280x720p fills
    // three and fails. At most five digits are read for each side, so neither number can overflow.
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &rest) != 2 ||
        std::min(window.width, window.height) < 1 || std::max(window.width, window.height) > kLongestSide) {
        throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 1280x720");
    }
}

}  // namespace

std::optional<Options> Options::parse(int count, char** arguments) {
    Options options{.data = bundledData()};
    CLI::App command("Thirteen Rooms, an escape-room game.", "thirteen");
    command.add_option("GAME", options.game, "rooms (the default), boxes, old-menu or prototype")
        ->type_name("");
    command.add_option("--data", options.data, "Where the content is")->type_name("DIR");
    command.add_option("--save", options.save, "Where progress and settings are kept")->type_name("FILE");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(text, options.window); }, "The window's size")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    command.add_flag("--dev-keys", options.devKeys, "Let keys other than Escape reach the game");
    command.add_flag("--verbose", options.verbose, "Print the debug log");
    command.add_flag("--check", options.check, "Load every scene with no window, and print each mistake");
    try {
        command.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        std::fputs(command.help().c_str(), stdout);
        return {};
    }
    return options;
}

}  // namespace app
