#pragma once

#include <string>

namespace playtest {

class Program;
class Screen;

/// Enters the room, and frames the focus spot if one is named. Prints one JSON line on what that view
/// costs: to load, to step, to draw a frame, and of one core while it stays still.
void bench(Program& program, Screen& screen, const std::string& room, const std::string& focus, bool shadows);

}  // namespace playtest
