/*
 * Passes lines to a replaceable sink and records errors up to a limit.
 */
#include "engine/services/Log.h"

#include <cstdio>

namespace engine {
namespace {

/// A mistake in per-step work comes sixty times a second.
constexpr std::size_t kMostErrors = 50;

void print(Log::Level level, std::string_view line) {
    const char* prefix = level == Log::Level::Error ? "error: " : "";
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

Log::Log()
    : sink([](Level level, std::string_view line) {
          if (level != Level::Debug) print(level, line);
      }) {}

void Log::beVerbose() { sink = print; }

// Past the limit, errors are neither recorded nor printed.
void Log::error(std::string_view line) {
    if (errors_.size() == kMostErrors) return;
    errors_.emplace_back(line);
    sink(Level::Error, line);
}

}  // namespace engine
