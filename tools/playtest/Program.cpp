/*
 * Brings a game up in stages, each only when it is first needed: the game file is loaded, prepared
 * builds a Run on the save, and player applies the options and loads the first scene. Settings and
 * saved values have to go in before that last stage, and are refused after it. A restart replaces
 * the Run alone, so the game, its settings, the chosen first scene and the save path carry over.
 */
#include "playtest/Program.h"

#include <cstdlib>

#include "playtest/Failure.h"
#include "playtest/play/GameHabits.h"

namespace playtest {
namespace {

constexpr const char* kUsualGame = "rooms";
constexpr engine::ClockTime kFixedTime{2024, 3, 15, 10, 8, 30};

std::filesystem::path makeScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so name holds the result.
    if (!mkdtemp(name.data())) fail("cannot make {}", name);
    return name;
}

}  // namespace

// Keeps a reference to options, which must therefore outlive the Program.
Program::Program(const Options& options) : options_(options), data_(options.data) {
    if (options.save.empty()) scratchFolder_ = makeScratchFolder();
}

Program::~Program() {
    // The Run goes before the scratch folder, since its services were given a save inside it.
    run_.reset();
    std::error_code ignored;
    if (!scratchFolder_.empty()) std::filesystem::remove_all(scratchFolder_, ignored);
}

void Program::chooseGame(const std::string& name) {
    if (!game_) game_ = engine::GameFile::load(data_, name);
    if (game_->name != name) fail("the game is '{}' already", game_->name);
}

void Program::enterRoom(const std::string& room) {
    // Makes sure that game_ is loaded before it is read below.
    prepared();
    // A level that is a scene of its own is where the run starts; the others are reached from the menu.
    if (game_->scenes.contains(room)) {
        // Has to be set before player() is called, which loads the scene.
        if (!started()) firstScene_ = room;
        return awaitScene(player(), room);
    }
    if (!started()) {
        // Progress is written first, because save() refuses once player() has started the game.
        saveProgress(save(), roomIndex(data_, *game_, room));
        startPlaying(player());
    }
    awaitRoom(player(), room);
}

engine::Preferences& Program::save() {
    if (started()) fail("the save can be written only before the game starts");
    return prepared().services.preferences;
}

void Program::changeSetting(const std::string& key, const std::string& value) {
    if (started()) fail("a setting can be changed only before the game starts");
    prepared();
    game_->settings.insert_or_assign(key, engine::Node::scalar({}, value));
}

Program::Run& Program::prepared() {
    if (!game_) chooseGame(kUsualGame);
    const auto save = options_.save.empty() ? scratchFolder_ / "save.yaml" : options_.save;
    if (!run_) run_ = std::make_unique<Run>(save, data_, *game_);
    return *run_;
}

Player& Program::player() {
    Run& run = prepared();
    if (run.player) return *run.player;

    engine::Device& device = run.services.device;
    device.language = options_.language;
    device.clock = [] { return kFixedTime; };
    device.browser = [&log = run.services.log](const std::string& address) {
        log.debug("opened " + address);
    };
    run.world.setPunctualLoads(true);
    if (options_.beforeStart) options_.beforeStart(run.world);

    // The player is built on the session and the session on the world. Run declares them in that
    // order, so they are destroyed in reverse.
    run.session.emplace(run.world).afterStep = options_.afterStep;
    // From here on started() is true.
    run.player.emplace(*run.session);
    run.world.loadScene(firstScene_.empty() ? game_->firstScene : firstScene_);
    run.session->step();
    return *run.player;
}

void Program::restart() {
    run_.reset();
    player();
}

}  // namespace playtest
