/*
 * Reads the local clock and hands web addresses to the host's browser.
 */
#include "engine/services/Device.h"

#include <algorithm>
#include <ctime>

namespace engine {

ClockTime systemClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool Device::openLink(std::string_view address) const {
    const bool onTheWeb = address.starts_with("https://") || address.starts_with("http://");
    // Refuses spaces and control characters; unsigned, so that bytes above 127 do not count as
    // negative.
    const bool plain = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    if (!onTheWeb || !plain || !browser) return false;
    browser(std::string(address));
    return true;
}

}  // namespace engine
