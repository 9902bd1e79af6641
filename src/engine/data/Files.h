#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Empty when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Puts `bytes` in the file's place so that a kill at any instant leaves the old or the new content.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
