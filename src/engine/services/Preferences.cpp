/*
 * Keeps numbers by key in memory and mirrors them in a YAML file. The file is read once, on
 * construction, and rewritten whole after each change. Ints and floats share one map and are told
 * apart by spelling, so reading a key as the other type gives the fallback.
 */
#include "engine/services/Preferences.h"

#include <fmt/format.h>

#include <charconv>

#include <cstdlib>
#include <utility>

#include "engine/data/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The whole text must be used up: "12" parses as an int, but "12.5" stops at the point and gives
// nothing.
template <class Number>
std::optional<Number> parse(const std::optional<std::string>& text) {
    if (!text) return {};
    Number value{};
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// The spelling is what tells a float from an int.
bool spelledAsFloat(std::string_view text) { return text.find_first_of(".eE") != std::string_view::npos; }

// Tries .damaged, then .damaged2, .damaged3 and so on, so that an earlier damaged save is not
// overwritten.
fs::path unusedName(const fs::path& file) {
    std::error_code error;
    fs::path name = file.string() + ".damaged";
    for (int n = 2; fs::exists(name, error); ++n) name = fmt::format("{}.damaged{}", file.string(), n);
    return name;
}

}  // namespace

Preferences::Preferences(fs::path file, const Log& log) : file_(std::move(file)), log_(log) { load(); }

fs::path Preferences::defaultFile(std::string_view game) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored, as if it were unset. With no HOME either, the path
    // starts from the working directory.
    const bool usable = dataHome && fs::path(dataHome).is_absolute();
    const fs::path base = usable ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share";
    return base / "thirteen" / fmt::format("{}.yaml", game);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return parse<int>(text(key)).value_or(fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const std::optional<std::string> saved = text(key);
    // A saved "3" is an int, so the fallback is returned although it would parse.
    return saved && spelledAsFloat(*saved) ? parse<float>(saved).value_or(fallback) : fallback;
}

void Preferences::setInt(std::string_view key, int value) { set(key, std::to_string(value)); }

void Preferences::setFloat(std::string_view key, float value) {
    // A whole number may be printed without a point: 3 is then stored as "3.0", so that getFloat
    // accepts it. 1e+20 has its "e" and stays as it is.
    const std::string number = fmt::format("{}", value);
    set(key, spelledAsFloat(number) ? number : number + ".0");
}

void Preferences::deleteAll() {
    values_.clear();
    save();
}

// An entry that is not a number counts as absent.
std::optional<std::string> Preferences::text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->second.isNumber()) return {};
    return found->second.text();
}

void Preferences::set(std::string_view key, std::string number) {
    values_.insert_or_assign(std::string(key), Node::scalar({}, std::move(number)));
    save();
}

void Preferences::load() {
    std::error_code error;
    // No file is the normal first run and leaves the values empty without a warning.
    if (file_.empty() || !fs::is_regular_file(file_, error)) return;
    try {
        const std::optional<std::string> bytes = readFile(file_);
        if (!bytes) throw DataError(file_.string() + ": it cannot be read");
        const Node saved = parseYaml(*bytes, file_.string());
        for (const auto& [key, value] : saved.entries()) values_.emplace(key.text(), value);
    } catch (const DataError& damage) {
        const fs::path aside = unusedName(file_);
        // The damaged file is moved away now, because the next save writes to the same path. If
        // the move fails, the warning leaves out where it is kept.
        fs::rename(file_, aside, error);
        log_.warn(fmt::format("The save is damaged ({}). {}The game starts afresh.", damage.what(),
                              error ? "" : "It is kept as " + aside.string() + ". "));
    }
}

void Preferences::save() {
    // With no path, the values live in memory only.
    if (file_.empty()) return;
    // An empty set is written as an empty mapping, not as an empty file.
    std::string bytes = values_.empty() ? "{}\n" : "";
    for (const auto& [key, value] : values_) {
        bytes += fmt::format("{}: {}\n", toYaml(Node::scalar({}, key, key.empty())), toYaml(value));
    }
    const std::error_code error = replaceFile(file_, bytes);
    // Each change saves again, so only the first failure is reported. The exchange runs only on an
    // error, which leaves the flag down until then.
    if (error && !std::exchange(failureReported_, true)) {
        log_.warn(fmt::format("Progress cannot be saved to {}: {}.", file_.string(), error.message()));
    }
}

}  // namespace engine
