/*
 * Asks SDL about the device and the program's folder; a language or folder that SDL cannot tell
 * leaves the default in place.
 */
#include "host/window/System.h"

#include <SDL.h>

namespace host {

void describeDevice(engine::Device& device) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL lists locales by preference, so this is the user's first; its language comes without
        // the country, as "en" for British English.
        if (locales->language) device.language = locales->language;
        SDL_free(locales);
    }
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            device.touchScreen = true;
    }
    device.browser = [](const std::string& address) { SDL_OpenURL(address.c_str()); };
}

std::filesystem::path programFolder() {
    char* text = SDL_GetBasePath();
    // SDL may give null, and the current folder then stands in.
    std::filesystem::path folder = text ? text : ".";
    SDL_free(text);
    return folder;
}

}  // namespace host
