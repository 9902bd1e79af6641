#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// A line of a script that says something, and where it stands: "L8.play:15: L8-books.steps:3".
struct Line {
    std::string place;
    std::string text;
};

/// The lines of a script with what it includes put in their place, so that they can be counted before they
/// are played. Includes are found beside `name`. A Failure says at which line the reading stopped.
std::vector<Line> readScript(std::string_view script, const std::filesystem::path& name);
std::vector<Line> readScriptFile(const std::filesystem::path& file);

}  // namespace playtest
