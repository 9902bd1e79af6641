/*
 * Plays the portal box through scripted drags and direct calls, to hold two rules: an item leaves
 * its place only while the inventory has room, and one digit entry serves two codes in turn.
 */
#include <gmock/gmock.h>

#include "boxlevels/Level_5_2.h"
#include "playtest/Runner.h"
#include "shell/InventoryScript.h"

namespace boxlevels {
namespace {

// The box holds one item, so a walkthrough cannot fill the inventory.
TEST(PortalBox, HairpinStaysInItsCushionUntilASlotIsFree) {
    playtest::Runner player({.data = THIRTEEN_CONTENT});
    player.run("game boxes\n room box_portal\n double-tap focus_shp");
    shell::InventoryScript& inventory = shell::inventory(player.world());
    for (const char* item : {"A_Item", "B_Item", "C_Item", "D_Item"})
        inventory.PutItemToInventory(item, false);

    // With the slots full, the item must stay touchable after the drag; the opposite drag puts it
    // back for a second try.
    player.run(R"(drag cushion/Shpilka_Item 0 200
                  expect touchable cushion/Shpilka_Item
                  drag cushion/Shpilka_Item 0 -200)");

    // Using one item frees a slot, and the same drag now succeeds.
    inventory.UseItemFromInventory("B_Item");
    player.run("drag cushion/Shpilka_Item 0 200\n expect cushion/Shpilka_Item.active false");
    EXPECT_THAT(inventory.Inventory, testing::Contains("Shpilka_Item"));
}

// The bundled box never has both waiting, since only the first code raises the magnetiser.
TEST(PortalBox, TakesTheCodesInTurnWhileBothAreActive) {
    playtest::Runner player({.data = THIRTEEN_CONTENT});
    player.run("game boxes\n room box_portal");
    auto& box = player.world().find("box_portal")->get<Level_5_2>();
    box.firstCodeActive = box.secondCodeActive = true;

    // Digits that complete the first code must not complete the second as well, though both are
    // active.
    for (const int digit : {0, 1, 0, 1, 4, 9, 2, 7}) box.SetCode(digit);
    EXPECT_TRUE(box.firstCodeEntered);
    EXPECT_FALSE(box.secondCodeEntered);

    for (const int digit : {8, 3, 6, 1, 5, 5, 5, 5, 5}) box.SetCode(digit);
    player.run("expect Level_5_2.secondCodeEntered true\n expect Level_5_2.num 0");
}

}  // namespace
}  // namespace boxlevels
