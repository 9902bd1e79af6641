/*
 * Builds one requested scene, either on another thread or inside take(), and hands it over once it
 * is due.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/data/GameFile.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Callers count on a few steps in which the old scene is still there.
constexpr Steps kLeastWait = 3;

}  // namespace

// A deferred build runs on the caller's thread when take() calls get().
void SceneLoader::requestNow(std::string_view name) { request(name, std::launch::deferred, 0); }

void SceneLoader::requestLater(std::string_view name, Steps now) {
    if (!busy()) request(name, std::launch::async, now + kLeastWait);
}

void SceneLoader::request(std::string_view name, std::launch policy, Steps due) {
    const auto scene = game_.scenes.find(name);
    if (scene == game_.scenes.end()) throw Fault("this game has no scene '" + std::string(name) + "'");
    due_ = due;
    // The scene's entry is copied, but the data folder is only referenced and must outlive the
    // build.
    building_ = std::async(policy, [&data = data_, entry = *scene] {
        return Scene{entry.first, buildScene(data, entry.second)};
    });
}

std::optional<SceneLoader::Scene> SceneLoader::take(Steps now) {
    if (!busy() || now < due_) return {};
    // A deferred build reports deferred, not timeout, and so passes on to get(), which also ends
    // busy().
    if (!punctual && building_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return {};
    return building_.get();
}

}  // namespace engine
