#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct ClockTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The machine's local date and time.
ClockTime systemClock();

/// The facts and favours of the device. The host fills in the real ones, tests their own.
struct Device {
    /// The system language as a two-letter code.
    std::string language = "en";
    bool touchScreen = false;
    std::function<ClockTime()> clock = systemClock;
    /// Shows an address in the system browser. Game code goes through openLink.
    std::function<void(const std::string&)> browser;

    int targetFrameRate = 60;
    /// Whether the host has readied all that the scene shows, so that showing it will not stall. It is
    /// false for a while after a room loads.
    bool sceneReady = true;
    bool quitRequested = false;

    void quit() { quitRequested = true; }
    /// Opens http and https addresses, and nothing else. Tells whether it did.
    bool openLink(std::string_view address) const;
};

}  // namespace engine
