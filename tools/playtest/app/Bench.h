#pragma once

#include <string>

namespace playtest {

class Program;
class Screen;

/// Enters the room, and prints one JSON line on what its overview costs.
void bench(Program& program, Screen& screen, const std::string& room, bool shadows);

}  // namespace playtest
