#pragma once

#include "engine/scene/Component.h"

namespace shell {

/// A tap takes this object into the inventory, as the item of its name.
class PickItem : public engine::Component {
public:
    static void describe(engine::Schema<PickItem>& schema);

private:
    void onRelease() override;
};

}  // namespace shell
