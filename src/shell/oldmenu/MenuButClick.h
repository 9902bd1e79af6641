#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace shell {

/// A sprite button of the older menu.
class MenuButClick : public engine::Component {
public:
    engine::Ref<engine::SceneObject> MainMenu;
    /// The command that it sends.
    std::string value;

    static void describe(engine::Schema<MenuButClick>& schema);

private:
    void onPress() override;
};

}  // namespace shell
