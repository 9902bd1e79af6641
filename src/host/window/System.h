#pragma once

#include <filesystem>

#include "engine/services/Device.h"

namespace host {

/// Fills in the system's language, its browser, and whether it has a touch screen. The window must be open.
void describeDevice(engine::Device& device);

/// Where the running program's own file is.
std::filesystem::path programFolder();

}  // namespace host
