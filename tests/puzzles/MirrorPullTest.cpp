/*
 * Plays up to the opened box by script, fills the inventory directly, and checks that the mirror
 * can be pulled out only once a slot is free.
 */
#include <gmock/gmock.h>

#include "playtest/Runner.h"
#include "shell/InventoryScript.h"

namespace puzzles {
namespace {

// No room offers four items before the mirror, so a walkthrough cannot fill the inventory.
TEST(MirrorPull, StaysInTheBoxUntilASlotIsFree) {
    playtest::Runner player({.data = THIRTEEN_CONTENT});
    player.run(R"(room L6
                  double-tap focus_shuffle
                  drag drawer 0 -240
                  tap key_hex_Item CloseItemButton
                  key back
                  double-tap focus_puz_box
                  use key_hex_Item on lock)");
    shell::InventoryScript& inventory = shell::inventory(player.world());
    for (const char* item : {"Torch_Flame", "Lever_Item", "WMill_Item", "Shaft_Item"}) {
        inventory.PutItemToInventory(item, false);
    }

    // With all slots taken the pulled mirror has to end at local z 0 again and stay touchable, or
    // the player could not try a second time.
    player.run(R"(drag Mirror_Item 0 220
                  await Mirror_Item.localPosition.z 0 for 3
                  expect touchable Mirror_Item)");

    // Using one item frees its slot, so the very same drag now succeeds.
    inventory.UseItemFromInventory("Lever_Item");
    player.run("drag Mirror_Item 0 220\n expect L6/Mirror_Item.active false");
    EXPECT_THAT(inventory.Inventory, testing::Contains("Mirror_Item"));
}

}  // namespace
}  // namespace puzzles
