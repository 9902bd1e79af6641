#pragma once

#include "engine/scene/Component.h"

namespace shell {

/// Sets the room that the game starts in, for the level selector and for a developer's digit keys.
class LevelChange : public engine::Component {
public:
    void setLevel(int value);
    void shadowsDis();
    void shadowsOn();

    static void describe(engine::Schema<LevelChange>& schema);

private:
    void update() override;
};

}  // namespace shell
