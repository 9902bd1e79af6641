#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/visual/Picture.h"

namespace shell {

/// The four slots, the notice that opens when an item is taken, and the drawer. It is on the object
/// "InventoryPanel". What each item looks like and does is in ItemTable.cpp.
class InventoryScript : public engine::Component {
public:
    using Object = engine::Ref<engine::SceneObject>;
    static constexpr int kSlots = 4;

    /// Item names; "" for an empty slot.
    std::array<std::string, kSlots> Inventory;
    /// The slots' icons. Each is named after its item, or "item" and its number when empty.
    std::array<Object, kSlots> invent;
    /// The slot that was written last.
    int item = 0;
    engine::Picture nullItem;
    std::vector<engine::Picture> ItemsIcons;
    std::vector<engine::ObjectTemplate> ItemPrefs;

    Object NotyBar;  ///< Its child 1 is the notice's text.
    Object UI3D;
    Object InvBut;
    Object InvPanel;
    bool InvOpened = false;
    Object TutorialController;
    Object HintController;

    bool hasFreeSlot() const;
    /// Takes the highest empty slot. Without one it changes nothing and returns false, and the caller
    /// must leave the item where it is.
    bool PutItemToInventory(const std::string& Obje, bool noty);
    /// Empties every slot whose content contains `Item`.
    void UseItemFromInventory(std::string Item);
    /// Such slots show the item's altered icon.
    void ChangeItemInInventory(const std::string& Item);
    void ClearInventory();
    /// The contents that contain "Item", in slot order.
    std::vector<std::string> NotEmptySlots() const;

    void ShowNotyBar(int Message, int preview, int itempos);
    /// Opens the notice of the slot whose icon has that name once more.
    void CallNotifyLog(const std::string& name);
    void HideNotyBar();

    /// Opens the drawer.
    void HideInventoryButton();
    /// Closes it, unless an item is being dragged.
    void HideInventoryPanel();

    static void describe(engine::Schema<InventoryScript>& schema);

private:
    static constexpr int kNoNotice = -1;

    void showIcon(int slot, engine::Picture icon) const;
    void OpenInventory();
    void ShowInventoryButton();

    // The label and the preview of each slot's notice.
    std::array<int, kSlots> InvNames{};
    std::array<int, kSlots> InvPrefs{};
};

/// The inventory on "InventoryPanel". Its absence is a Fault.
InventoryScript& inventory(const engine::World& world);

}  // namespace shell
