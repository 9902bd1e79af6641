#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace prototype {

/// Lets a control lead to another scene.
class SceneLink : public engine::Component {
public:
    void follow();

    static void describe(engine::Schema<SceneLink>& schema);

private:
    std::string scene;
};

}  // namespace prototype
