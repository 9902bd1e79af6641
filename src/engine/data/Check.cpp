/*
 * Checks a whole game by loading its content and throwing the results away, keeping only the
 * faults. Every scene, document and registered check gets its own `attempt`, so a `DataError` in
 * one does not stop the others.
 */
#include "engine/data/Check.h"

#include "engine/data/DataFolder.h"
#include "engine/data/Faults.h"
#include "engine/data/GameFile.h"
#include "engine/data/SceneBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A static inside a function exists before its first use, whichever file's `GameCheck` is
// constructed first.
std::vector<GameCheck::Function>& gameChecks() {
    static std::vector<GameCheck::Function> checks;
    return checks;
}

}  // namespace

GameCheck::GameCheck(Function check) { gameChecks().push_back(check); }

std::vector<std::string> checkGame(const DataFolder& data, const GameFile& game) {
    Faults faults;
    for (const auto& scene : game.scenes) faults.attempt([&] { buildScene(data, scene.second); });
    for (const auto& resource : game.resources) {
        for (const std::string& name : data.documentsIn(resource.second.text())) {
            faults.attempt([&] { data.document(name, resource.second); });
        }
    }
    for (GameCheck::Function check : gameChecks()) faults.attempt([&] { check(data, game); });
    return faults.lines();
}

}  // namespace engine
