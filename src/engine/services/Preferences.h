#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Node.h"

namespace engine {

class Log;

/// The saved key-value store. Every change is on disk before the call returns, and a kill at any
/// instant leaves the old file or the new one. A value of the other type reads as the default.
class Preferences {
public:
    /// With an empty path the values live in memory only.
    Preferences(std::filesystem::path file, const Log& log);

    /// `$XDG_DATA_HOME/thirteen/GAME.yaml`.
    static std::filesystem::path defaultFile(std::string_view game);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void deleteAll();

    /// A saved number as the file spells it.
    std::optional<std::string> text(std::string_view key) const;

private:
    void load();
    void set(std::string_view key, std::string number);
    void save();

    std::filesystem::path file_;
    const Log& log_;
    std::map<std::string, Node, std::less<>> values_;
    bool failureReported_ = false;
};

}  // namespace engine
