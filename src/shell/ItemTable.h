#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/Lookup.h"

namespace shell {

class InventoryScript;

/// An item on its way into the inventory, as the table's effects see it.
struct Pickup {
    engine::World& world;
    InventoryScript& inventory;
    std::string name;

    /// The script of the room in play.
    template <class Room>
    Room& room() const {
        return activeRoom(world)->get<Room>();
    }
};

/// What the inventory knows of the items whose name contains `key`.
struct ItemRow {
    using Effect = void (*)(const Pickup&);

    std::string_view key;
    int icon;     ///< Index into `ItemsIcons`.
    int notice;   ///< A label.
    int preview;  ///< Index into `ItemPrefs`.
    std::optional<int> hint;
    Effect effect = nullptr;
    Effect afterNotice = nullptr;
};

std::span<const ItemRow> itemTable();

}  // namespace shell
