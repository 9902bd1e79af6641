#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The debug log, and the record of what went wrong in play.
class Log {
public:
    enum class Level { Debug, Warning, Error };

    /// Where lines go. The default prints warnings and errors to the standard error stream.
    std::function<void(Level, std::string_view)> sink;

    Log();

    /// Prints debug lines as well.
    void beVerbose();

    void debug(std::string_view line) const { sink(Level::Debug, line); }
    /// Trouble with the machine, such as a save that cannot be written.
    void warn(std::string_view line) const { sink(Level::Warning, line); }
    /// A mistake in the game's code or data.
    void error(std::string_view line);

    /// The first few errors of the run.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

}  // namespace engine
