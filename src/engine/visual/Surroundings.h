#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/visual/Material.h"

namespace engine {

/// Sets the world's ambient light, sky and exposure each time it becomes live. What it does not name
/// stays as it is.
class Surroundings : public Component {
public:
    std::optional<Color> ambient;
    SharedMaterial sky;
    std::optional<float> exposure;
    std::optional<float> bounce;

    static void describe(Schema<Surroundings>& schema);

private:
    void onEnable() override;
};

}  // namespace engine
