#pragma once

#include <string>

namespace playtest {

class Program;
class Screen;

/// What to measure of a room: its overview, or the close-up of a spot in it.
struct BenchView {
    std::string focus;
    /// Steps back from the close-up, to the overview as it is once a spot has been visited.
    bool back = false;
    bool shadows = false;
};

/// Enters the room, and frames the focus spot if one is named. Prints one JSON line on what that view
/// costs: to load, to step, to draw a frame, and of one core while it stays still.
void bench(Program& program, Screen& screen, const std::string& room, const BenchView& view);

}  // namespace playtest
