#pragma once

namespace engine {
class DataFolder;
struct GameFile;
}  // namespace engine

namespace app {

struct Options;

/// Runs a game in a window until the player leaves it.
void play(const engine::DataFolder& data, const engine::GameFile& game, const Options& options);

}  // namespace app
