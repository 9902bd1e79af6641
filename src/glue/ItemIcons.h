#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/visual/Picture.h"
#include "shell/InventoryScript.h"

namespace glue {

/// Shows on the inventory's slots the icons of a level's items that have no row in the item table.
class ItemIcons : public engine::Component {
public:
    static void describe(engine::Schema<ItemIcons>& schema);

private:
    void lateUpdate() override;

    std::map<std::string, engine::Picture> icons_;
    /// An icon is set only when its item arrives, so that the inventory may alter it afterwards.
    std::array<std::string, shell::InventoryScript::kSlots> seen_;
};

}  // namespace glue
