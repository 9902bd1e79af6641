/*
 * Turns a sound's name in the data into a shared SoundFile, and back into a name. The first
 * mention in a scene reads the whole file to measure it; later ones share the same object.
 */
#include "engine/sound/Sound.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/DataFolder.h"
#include "engine/data/SceneAssets.h"
#include "engine/data/Values.h"
#include "engine/sound/OggLength.h"

namespace engine {
namespace {

/// Kept per scene, so that loading threads share nothing.
struct SoundTable {
    std::map<std::string, Sound> byName;
};

Sound load(const Node& name, const DataFolder& data) {
    const std::string file = "sound/" + name.text() + ".ogg";
    const std::filesystem::path path = data.locate(file, name);
    std::ostringstream bytes;
    // A file that cannot be opened leaves the buffer empty, which oggLength() rejects like any
    // damaged file.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    const std::optional<float> seconds = oggLength(bytes.view());
    if (!seconds) name.fail("'" + file + "' is damaged, or is not an Ogg Vorbis file");
    return std::make_shared<SoundFile>(SoundFile{name.text(), path.string(), *seconds});
}

}  // namespace

void read(const Node& node, Reading& reading, Sound& sound) {
    if (node.isEmpty() || node.text().empty()) {
        sound = nullptr;
        return;
    }
    Sound& known = reading.assets().table<SoundTable>().byName[node.text()];
    // The lookup adds a null entry for a new name, so null means not loaded yet. `known` is a
    // reference, and assigning to it fills the table.
    if (!known) known = load(node, reading.data());
    sound = known;
}

std::string show(const Sound& sound) { return sound ? sound->name : ""; }

}  // namespace engine
