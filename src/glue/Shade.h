#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace glue {

/// Fades its object's image in behind the panels, while the panel state is one of `states`.
class Shade : public engine::Component {
public:
    std::vector<std::string> states;

    static void describe(engine::Schema<Shade>& schema);

private:
    void lateUpdate() override;
};

}  // namespace glue
