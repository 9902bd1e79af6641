/*
 * Drives the inventory of a running game by direct calls and by scripted touches, and checks the
 * slots, the item notices and the drag state. The fixture starts room 0 and then builds a Runner
 * on the same world, so both ways act on one inventory.
 */
#include <gmock/gmock.h>

#include "camera/VeskOrbitCam.h"
#include "localisation/MultiLangTextBase.h"
#include "playtest/Runner.h"
#include "shell/HintController.h"
#include "shell/ItemTable.h"
#include "shell/ShellWorld.h"

namespace shell {
namespace {

using testing::ElementsAre;

struct Inventory : testing::Test, tests::ShellWorld {
    Inventory() { play(); }

    void put(std::initializer_list<const char*> items) {
        for (const char* item : items) inventory().PutItemToInventory(item, false);
    }

    playtest::Runner player{world};
};

TEST_F(Inventory, EveryRowHasAnIconAndAPreviewInTheScene) {
    // Rows hold indexes into the inventory's two lists, so a row whose picture or preview was
    // forgotten fails here under its own key.
    for (const ItemRow& row : itemTable()) {
        EXPECT_LT(row.icon, std::ssize(inventory().ItemsIcons)) << row.key;
        EXPECT_LT(row.preview, std::ssize(inventory().ItemPrefs)) << row.key;
    }
}

TEST_F(Inventory, NothingIsTakenWithoutAnEmptySlot) {
    put({"Torch_Flame", "Key1_Item", "RC_Item", "Lever_Item"});
    player.run("tap Coin");
    EXPECT_TRUE(logged("InventoryFull"));
    EXPECT_TRUE(object("Coin").isActive());
    // Slots fill from the last to the first: the item put in first, Torch_Flame, sits at index 3.
    EXPECT_THAT(inventory().Inventory, ElementsAre("Lever_Item", "RC_Item", "Key1_Item", "Torch_Flame"));
    EXPECT_EQ(get<HintController>("HintController").ShowHint, 227);

    inventory().UseItemFromInventory("Key1_Item");
    // An emptied slot takes back its own name, and the next item goes into that gap at index 2
    // without moving the others.
    EXPECT_EQ(inventory().invent[2]->name(), "item2");
    player.run("tap Coin");
    EXPECT_FALSE(object("room0").childNamed("Coin")->isActive());
    EXPECT_EQ(inventory().Inventory[2], "Coin");
}

TEST_F(Inventory, ATapOnASlotShowsItsOwnNoticeOrNone) {
    put({"Key1_Item"});
    player.run("tap InvBut Key1_Item");
    EXPECT_EQ(gui().State, "ITEM");
    EXPECT_EQ(Ostrevel::labelOf(object("noticeText")), 24);
    player.run("tap CloseItemButton");

    inventory().ClearInventory();
    // This item has no row in the table, so a tap on it has no notice to show and must leave the
    // game in play.
    put({"Rowless_Item"});
    player.run("tap Rowless_Item item0");
    EXPECT_TRUE(gui().inPlay());
}

TEST_F(Inventory, ADragThatLosesTheHudLetsGoOfTheCamera) {
    put({"Key1_Item"});
    player.run("tap InvBut\n press Key1_Item\n move -300 0");
    auto& camera = camera::orbitCamera(world);
    EXPECT_TRUE(camera.ItemDrag);
    // Hiding the panel must have no effect while an item is being dragged out of it.
    inventory().HideInventoryPanel();
    EXPECT_TRUE(inventory().InvOpened);

    // Play is suspended with the finger still down. The release must clear ItemDrag all the same
    // and put the icon back at the origin of its slot.
    gui().suspendPlay("CUT_SCENE");
    player.run("release");
    EXPECT_FALSE(camera.ItemDrag);
    EXPECT_EQ(inventory().invent[3]->localPosition(), engine::Vec3(0));
}

}  // namespace
}  // namespace shell
