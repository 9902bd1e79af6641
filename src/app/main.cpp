/*
 * Starts the program: reads the options, opens the content, and either plays the game or checks it
 * for mistakes. Exceptions from these steps end in main, which prints them and returns the failure
 * code.
 */
#include <cstdlib>
#include <iostream>

#include "app/Options.h"
#include "app/Play.h"
#include "engine/data/Check.h"
#include "engine/data/DataFolder.h"
#include "engine/data/GameFile.h"
#include "host/window/Memory.h"

namespace {

int run(const app::Options& options) {
    const engine::DataFolder data(options.data);
    // Tested first, so that a mistyped name gets a message with both the name and the folder.
    if (!data.has("games/" + options.game + ".yaml")) {
        throw std::runtime_error("there is no game '" + options.game + "' in " + options.data.string());
    }
    const engine::GameFile game = engine::GameFile::load(data, options.game);
    if (!options.check) {
        app::play(data, game, options);
        return EXIT_SUCCESS;
    }
    const std::vector<std::string> mistakes = engine::checkGame(data, game);
    for (const std::string& mistake : mistakes) std::cerr << mistake << '\n';
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    host::keepMemoryCompact();
    try {
        const auto options = app::Options::parse(count, arguments);
        // An empty result means that the help was printed, which counts as success.
        return options ? run(*options) : EXIT_SUCCESS;
    } catch (const engine::DataError& mistake) {
        std::cerr << mistake.what() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "thirteen: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
