#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/data/SceneBuilder.h"
#include "engine/time/Step.h"

namespace engine {

struct GameFile;

/// The one scene that has been asked for and has not come in yet.
class SceneLoader {
public:
    struct Scene {
        std::string name;
        Objects objects;
    };

    SceneLoader(const DataFolder& data, const GameFile& game) : data_(data), game_(game) {}

    bool punctual = false;

    /// Takes the place of any earlier request.
    void requestNow(std::string_view name);
    /// Ignored while another request stands.
    void requestLater(std::string_view name, Steps now);
    bool busy() const { return building_.valid(); }

    /// The scene, once it is due and built. Throws the DataError of a faulty one.
    std::optional<Scene> take(Steps now);

private:
    void request(std::string_view name, std::launch policy, Steps due);

    const DataFolder& data_;
    const GameFile& game_;
    std::future<Scene> building_;
    Steps due_ = 0;
};

}  // namespace engine
