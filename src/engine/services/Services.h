#pragma once

#include "engine/services/AdService.h"
#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"

namespace engine {

/// What a game asks of the machine it runs on.
struct Services {
    /// With an empty path nothing is saved to disk.
    explicit Services(std::filesystem::path saveFile = {}) : preferences(std::move(saveFile), log) {}

    Log log;
    Preferences preferences;
    Device device;
    /// Never null. Until another is put in its place, it has no ad to show.
    std::shared_ptr<AdService> ads = std::make_shared<AdService>();
};

}  // namespace engine
