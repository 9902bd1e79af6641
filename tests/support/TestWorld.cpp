/*
 * Builds a throwaway content folder, loads an engine world from it and fails the test for each
 * logged error that takeErrors did not collect. A scene written in the test goes through layOut,
 * which must finish before the game file is read. The log is connected before the first scene
 * loads, so errors in loading count too, and the destructor reports what is left in errors_.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace tests {
namespace fs = std::filesystem;
namespace {

const fs::path& layOut(const TempFolder& folder, const std::string& scene, TestWorld::Files files) {
    // emplace keeps an existing key, so a test that brings its own scenes/test.yaml or
    // games/test.yaml wins over the one made here.
    files.emplace("scenes/test.yaml", scene);
    std::string game = "first: test\nscenes:\n";
    for (const auto& [name, text] : files) {
        const std::string stem = fs::path(name).stem();
        if (name.starts_with("scenes/")) game += "  " + stem + ": scenes/" + stem + "\n";
    }
    files.emplace("games/test.yaml", game);
    for (const auto& [name, text] : files) folder.write(name, text);

    // The built content supplies each folder that the test does not.
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(THIRTEEN_CONTENT, absent)) {
        const fs::path link = folder.path() / entry.path().filename();
        // The test's files are written first, so a folder that exists here is the test's own and
        // hides the built one whole. Linking earlier would send those writes through the link into
        // the built content.
        if (!fs::exists(link)) fs::create_directory_symlink(entry.path(), link);
    }
    return folder.path();
}

engine::SceneObject* search(std::span<const std::unique_ptr<engine::SceneObject>> objects,
                            std::string_view name) {
    for (const auto& object : objects) {
        if (object->name() == name) return object.get();
        if (engine::SceneObject* below = search(object->children(), name)) return below;
    }
    return nullptr;
}

}  // namespace

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "thirteen-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Removes a link itself and not what it points to, so the built content stays.
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& text) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
}

TestWorld::TestWorld(const std::string& scene, const Files& files)
    : data(layOut(folder_, scene, files)),
      game(engine::GameFile::load(data, "test")),
      world(data, game, services) {
    connect();
    world.loadScene(game.firstScene);
}

TestWorld::TestWorld(const Game& bundled)
    : data(THIRTEEN_CONTENT), game(engine::GameFile::load(data, bundled.name)), world(data, game, services) {
    connect();
}

TestWorld::~TestWorld() {
    for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
    // The world is destroyed after this body; what it logs then is dropped, being too late to
    // report.
    services.log.sink = [](engine::Log::Level, std::string_view) {};
}

void TestWorld::connect() {
    world.setPunctualLoads(true);
    services.log.sink = [this](engine::Log::Level level, std::string_view line) {
        (level == engine::Log::Level::Error ? errors_ : debugLines).emplace_back(line);
    };
}

void TestWorld::step(int count) {
    while (count-- > 0) world.step();
}

void TestWorld::wait(float seconds) { step(static_cast<int>(engine::stepsFor(seconds))); }

engine::SceneObject& TestWorld::object(std::string_view name) const {
    engine::SceneObject* found = search(world.topLevel(), name);
    if (!found) throw std::runtime_error("the scene has no '" + std::string(name) + "'");
    return *found;
}

std::vector<std::string> TestWorld::takeErrors() { return std::exchange(errors_, {}); }

}  // namespace tests
