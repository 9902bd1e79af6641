/*
 * Compares each slot's item name with the one it saw in the last frame and, when it differs, gives
 * the slot's image the picture that the level data lists for that name.
 */
#include "glue/ItemIcons.h"

#include "engine/data/Registration.h"
#include "engine/ui/Image.h"

namespace glue {

const engine::Registration<ItemIcons> kItemIcons("ItemIcons");

void ItemIcons::describe(engine::Schema<ItemIcons>& schema) {
    schema.custom("icons", [](ItemIcons& self, const engine::Node& icons, engine::Reading& reading) {
        for (const auto& [item, picture] : icons.entries()) read(picture, reading, self.icons_[item.text()]);
    });
}

void ItemIcons::lateUpdate() {
    const shell::InventoryScript& inventory = shell::inventory(world());
    for (std::size_t slot = 0; slot < seen_.size(); ++slot) {
        if (seen_[slot] == inventory.Inventory[slot]) continue;
        seen_[slot] = inventory.Inventory[slot];
        // A name without a picture leaves the sprite as it was. It already counts as seen, so it
        // is not looked up again while it stays.
        const auto icon = icons_.find(seen_[slot]);
        if (icon != icons_.end()) inventory.invent[slot]->get<engine::Image>().sprite = icon->second;
    }
}

}  // namespace glue
