// Gives each input to the readers of scenes, labels and saves. They may refuse it, but only in words.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/data/DataFolder.h"
#include "engine/data/SceneAssets.h"
#include "engine/data/SceneBuilder.h"
#include "engine/services/Services.h"
#include "engine/visual/Mesh.h"
#include "localisation/LabelsData.h"

namespace {

using engine::Node;

void readAsScene(const Node& document) {
    static const engine::DataFolder data(THIRTEEN_CONTENT);
    const Node list = document.isList() ? document : Node::list(document.where(), {document});
    for (const auto& object : engine::buildObjects(list, *std::make_shared<engine::SceneAssets>(data))) {
        // Shapes are made only when asked for.
        for (const engine::Mesh* mesh : object->collect<engine::Mesh>()) mesh->geometry();
    }
}

void readAsLabels(const Node& document) {
    for (const auto& [id, texts] : document.entries()) Ostrevel::readLabel(id, texts);
}

/// Whatever the old save held, the next one must be whole.
void readAsSave(std::string_view bytes) {
    static const auto file =
        std::filesystem::temp_directory_path() / ("thirteen-fuzz-" + std::to_string(getpid()));
    engine::Log log;
    log.sink = [](engine::Log::Level, std::string_view) {};
    std::ofstream(file, std::ios::binary) << bytes;
    engine::Preferences(file, log).setInt("CurrentRoom", 7);
    if (engine::Preferences(file, log).getInt("CurrentRoom") != 7) std::abort();
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".damaged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAsSave(bytes);
    for (const auto reader : {readAsScene, readAsLabels}) {
        try {
            reader(engine::parseYaml(bytes, "input"));
        } catch (const engine::DataError&) {
        }
    }
    return 0;
}
