#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/window/Window.h"

namespace app {

/// What the command line asks for.
struct Options {
    std::string game = "rooms";
    std::filesystem::path data;
    /// Empty for the game's usual one.
    std::filesystem::path save;
    host::WindowOptions window;
    bool devKeys = false;
    bool verbose = false;
    bool check = false;

    /// None when only the help was wanted, and has been printed. A mistake throws.
    static std::optional<Options> parse(int count, char** arguments);
};

}  // namespace app
