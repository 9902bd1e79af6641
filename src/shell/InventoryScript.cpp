/*
 * Holds what the player carries and moves the drawer that shows it. A slot is one index into four
 * parallel arrays: the item's name, its icon object, and the label and preview of its notice.
 * Taking an item fills a slot, then runs the matching rows of the item table, which supply the
 * picture, the notice and effects on the room. The drawer's button and panel take turns, and
 * InvOpened tells whose turn it is.
 */
#include "shell/InventoryScript.h"

#include <algorithm>

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/ui/ModelPreview.h"
#include "localisation/MultiLangTextBase.h"
#include "shell/HintController.h"
#include "shell/ImageFade.h"
#include "shell/ItemTable.h"
#include "shell/Lookup.h"
#include "shell/Slide.h"

namespace shell {
namespace {

constexpr float kDrawerSeconds = 0.3f;
constexpr int kAlteredIcon = 22;

}  // namespace

const engine::Registration<InventoryScript> kInventoryScript("InventoryScript");

void InventoryScript::describe(engine::Schema<InventoryScript>& schema) {
    schema.field("Inventory", &InventoryScript::Inventory)
        .field("invent", &InventoryScript::invent)
        .field("nullItem", &InventoryScript::nullItem)
        .field("ItemsIcons", &InventoryScript::ItemsIcons)
        .field("ItemPrefs", &InventoryScript::ItemPrefs)
        .field("NotyBar", &InventoryScript::NotyBar)
        .field("UI3D", &InventoryScript::UI3D)
        .field("InvBut", &InventoryScript::InvBut)
        .field("InvPanel", &InventoryScript::InvPanel)
        .field("TutorialController", &InventoryScript::TutorialController)
        .field("HintController", &InventoryScript::HintController)
        .watch("InvOpened", &InventoryScript::InvOpened)
        .method("HideInventoryButton", &InventoryScript::HideInventoryButton)
        .method("HideInventoryPanel", &InventoryScript::HideInventoryPanel)
        .method("HideNotyBar", &InventoryScript::HideNotyBar);
}

InventoryScript& inventory(const engine::World& world) {
    return getNamed<InventoryScript>(world, "InventoryPanel");
}

bool InventoryScript::hasFreeSlot() const { return std::ranges::count(Inventory, "") > 0; }

bool InventoryScript::PutItemToInventory(const std::string& Obje, bool noty) {
    if (!hasFreeSlot()) return false;
    // Searches downwards. If just slot 3 is taken, the item goes to slot 2. The check above
    // guarantees an empty slot, which is what stops the loop before the index falls below 0.
    item = kSlots - 1;
    while (!Inventory[item].empty()) --item;
    Inventory[item] = Obje;
    // CallNotifyLog finds a slot by its icon's name, so the name has to follow the content.
    invent[item]->setName(Obje);
    // Drops the notice of the slot's former item. If no row matches, the slot has no notice to
    // reopen.
    InvNames[item] = kNoNotice;

    const Pickup pickup{world(), *this, Obje};
    for (const ItemRow& row : itemTable()) {
        // The key may stand anywhere in the name. "Pass_Card1_Item" does not match the key
        // "Card_Item", because the 1 breaks the sequence.
        if (!contains(Obje, row.key)) continue;
        showIcon(item, ItemsIcons.at(row.icon));
        InvNames[item] = row.notice;
        InvPrefs[item] = row.preview;
        if (row.hint) HintController->get<shell::HintController>().ShowHint = *row.hint;
        if (row.effect) row.effect(pickup);
        if (noty) ShowNotyBar(row.notice, row.preview, item);
        // Runs after the notice has suspended play, and also when noty is false and no notice was
        // opened.
        if (row.afterNotice) row.afterNotice(pickup);
    }
    return true;
}

// Item is taken by value so that clearing a slot cannot change the text still being compared, even
// if the caller passed that slot's own string.
void InventoryScript::UseItemFromInventory(std::string Item) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!contains(Inventory[slot], Item)) continue;
        showIcon(slot, nullItem);
        // Slot 2 becomes "item2", so a search for the used item's name no longer finds it.
        invent[slot]->setName("item" + std::to_string(slot));
        Inventory[slot].clear();
    }
}

void InventoryScript::ChangeItemInInventory(const std::string& Item) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Changes the picture alone: the slot keeps its name, notice and preview.
        if (contains(Inventory[slot], Item)) showIcon(slot, ItemsIcons.at(kAlteredIcon));
    }
}

void InventoryScript::ClearInventory() { UseItemFromInventory(""); }

std::vector<std::string> InventoryScript::NotEmptySlots() const {
    std::vector<std::string> items;
    // Slots holding "Coin_Item" and "Torch_Flame" give just "Coin_Item", since the other name
    // lacks "Item".
    std::ranges::copy_if(Inventory, std::back_inserter(items),
                         [](const std::string& content) { return contains(content, "Item"); });
    return items;
}

void InventoryScript::showIcon(int slot, engine::Picture icon) const {
    invent[slot]->get<engine::Image>().sprite = std::move(icon);
}

void InventoryScript::ShowNotyBar(int Message, int preview, int itempos) {
    // Stored for CallNotifyLog, which reopens the notice from these arrays. An itempos outside the
    // slots throws here, before play is suspended.
    InvNames.at(itempos) = Message;
    InvPrefs.at(itempos) = preview;
    ImageFade& controller = gui(world());
    controller.suspendPlay("ITEM");
    controller.TutBlock->setActive(false);
    UI3D->get<engine::ModelPreview>().showModel(ItemPrefs.at(preview));
    Slide(*this, *NotyBar, kIn);
    Ostrevel::setLabel(NotyBar->child(1), Message);
}

void InventoryScript::CallNotifyLog(const std::string& name) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (invent[slot]->name() == name && InvNames[slot] != kNoNotice) {
            ShowNotyBar(InvNames[slot], InvPrefs[slot], slot);
        }
    }
}

void InventoryScript::HideNotyBar() { tween(*NotyBar).scaleTo({-1, -1, -1}).time(0.5f).ease("linear"); }

void InventoryScript::HideInventoryButton() {
    if (InvOpened) return;
    // Set before the slide begins, so a second press while the button is still moving is ignored.
    InvOpened = true;
    const float away = 2 * (kHeight + InvBut->get<engine::Graphic>().size.y);
    Slide(*this, *InvBut, {.y = away}, kDrawerSeconds).then(&InventoryScript::OpenInventory);
}

void InventoryScript::OpenInventory() {
    // The room may have been solved, and the drawer closed, while the button was on its way out.
    if (InvOpened) Slide(*this, *InvPanel, kIn, kDrawerSeconds);
}

void InventoryScript::HideInventoryPanel() {
    if (!InvOpened || camera::orbitCamera(world()).ItemDrag) return;
    // Cleared at once, so that an OpenInventory still waiting for its slide finds the drawer
    // closed. The button returns when the panel's slide is done.
    InvOpened = false;
    Slide(*this, *InvPanel, {.y = kHeight * 1.5f}, kDrawerSeconds)
        .then(&InventoryScript::ShowInventoryButton);
}

void InventoryScript::ShowInventoryButton() { Slide(*this, *InvBut, {.y = kHeight}, kDrawerSeconds); }

}  // namespace shell
