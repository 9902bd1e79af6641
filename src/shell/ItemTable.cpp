// All that the shell knows of single rooms is in this file.
#include "shell/ItemTable.h"

#include "localisation/LabelLiteral.h"
#include "puzzles/encoders/CardEncoder.h"
#include "rooms/Door_D0.h"
#include "rooms/Door_D3.h"
#include "rooms/Door_L2.h"
#include "rooms/Door_L3.h"
#include "rooms/Door_L7.h"
#include "shell/InventoryScript.h"
#include "shell/TutorialController.h"

namespace shell {
namespace {

// The study and the photographer's office

void cardTaken(const Pickup& pickup) {
    // The tutorial is told wherever the card is taken, while the office below is told if it can be
    // found.
    pickup.inventory.TutorialController->get<TutorialController>().cardPicked = true;
    // Looked up by name and tested, because the card is listed for more than one room and the
    // office may be absent.
    if (auto* office = findNamed<rooms::Door_L2>(pickup.world, "L3")) {
        office->cardPicked = true;
        office->HintControl();
    }
}

// Takes the active room to be a Door_L2, so a name with this row's key must be picked up while
// that room is in play. The flag is set before HintControl so that the call can take it into
// account.
void bulbTaken(const Pickup& pickup) {
    auto& office = pickup.room<rooms::Door_L2>();
    office.bulbPicked = true;
    office.HintControl();
}

// The lift lobby

void coinTaken(const Pickup& pickup) {
    // The active room again, which has to be a Door_L3 here.
    auto& lobby = pickup.room<rooms::Door_L3>();
    lobby.coinPicked = true;
    lobby.HintControl();
}

// The security office

void passCardTaken(const Pickup& pickup) {
    if (auto* encoder = findNamed<puzzles::CardEncoder>(pickup.world, "CoderScreen")) {
        // Cleared before CheckErrorState, so that the check runs with the card already out. As an
        // afterNotice effect, this comes after the notice, if one was asked for.
        encoder->CardInserted = false;
        encoder->CheckErrorState();
    }
}

void programmerTaken(const Pickup& pickup) {
    // Found by its name and not as the active room. Unlike the card's office, it is not tested, so
    // the object "L7" has to exist when the device is taken.
    auto& office = getNamed<rooms::Door_L7>(pickup.world, "L7");
    office.devicePicked = true;
    office.HintControl();
}

// The throne hall

template <bool rooms::Door_D0::*picked>
void hallItemTaken(const Pickup& pickup) {
    // The flag is a template argument because an Effect is a plain function pointer and cannot
    // carry a captured member. Each flag gives a function of its own with the signature the table
    // needs.
    auto& hall = pickup.room<rooms::Door_D0>();
    hall.*picked = true;
    hall.HintControl();
}

void amberTaken(const Pickup& pickup) {
    // The amber has one more thing to undo in the hall; the flag and the hints then take the
    // shared path.
    pickup.room<rooms::Door_D0>().FocusSculptSphere->setActive(false);
    hallItemTaken<&rooms::Door_D0::amberPicked>(pickup);
}

// Names for two instances of the template, so that the rows below read like those with ordinary
// functions.
constexpr auto acidTaken = hallItemTaken<&rooms::Door_D0::acidPicked>;
constexpr auto bronzeKeyTaken = hallItemTaken<&rooms::Door_D0::keyPicked>;

// The vault of weights

void loadTaken(const Pickup& pickup) { pickup.room<rooms::Door_D3>().CheckForItem(pickup.name); }

void hammerTaken(const Pickup& pickup) {
    // The hammer counts as a load like the pot, the salt and the glass cube, so the room checks it
    // by its full name first. The flag is extra to the hammer.
    loadTaken(pickup);
    pickup.room<rooms::Door_D3>().hammerTaken = true;
}

// Every row whose key the item's name contains is run, in this order.
constexpr ItemRow kItems[] = {
    // L1 and L3
    {.key = "Card_Item", .icon = 24, .notice = 23_label, .preview = 0, .effect = cardTaken},
    // L2
    {.key = "Key1_Item", .icon = 1, .notice = 24_label, .preview = 1, .hint = 204_label},
    // L4
    {.key = "Coin_Item", .icon = 2, .notice = 97_label, .preview = 2, .effect = coinTaken},
    // L5
    {.key = "RC_Item", .icon = 3, .notice = 25_label, .preview = 3, .hint = 227_label},
    // D1
    {.key = "Torch_Item", .icon = 4, .notice = 26_label, .preview = 4, .hint = 211_label},
    {.key = "Torch_Flame", .icon = 5, .notice = 103_label, .preview = 24},
    {.key = "Lever_Item", .icon = 6, .notice = 27_label, .preview = 5},
    // D2
    {.key = "Poach_Item", .icon = 7, .notice = 28_label, .preview = 7, .hint = 219_label},
    {.key = "PKey_Item", .icon = 8, .notice = 29_label, .preview = 6, .hint = 221_label},
    // L6
    {.key = "key_hex_Item", .icon = 13, .notice = 40_label, .preview = 12, .hint = 223_label},
    {.key = "Mirror_Item", .icon = 14, .notice = 41_label, .preview = 13, .hint = 225_label},
    // L7
    {.key = "Pass_Card1_Item", .icon = 15, .notice = 42_label, .preview = 14, .afterNotice = passCardTaken},
    {.key = "Proger_Item", .icon = 16, .notice = 43_label, .preview = 15, .effect = programmerTaken},
    // D0
    {.key = "Amber_Item", .icon = 18, .notice = 44_label, .preview = 17, .effect = amberTaken},
    {.key = "Bottle_Acid_Item", .icon = 17, .notice = 45_label, .preview = 16, .effect = acidTaken},
    {.key = "Bronze_Key_Item", .icon = 19, .notice = 46_label, .preview = 18, .effect = bronzeKeyTaken},
    // D3
    {.key = "Pot_Item", .icon = 9, .notice = 32_label, .preview = 8, .effect = loadTaken},
    {.key = "Hammer_Item", .icon = 10, .notice = 31_label, .preview = 9, .effect = hammerTaken},
    {.key = "Salt_Item", .icon = 11, .notice = 30_label, .preview = 11, .effect = loadTaken},
    {.key = "Cube_Glass_Item", .icon = 12, .notice = 33_label, .preview = 10, .effect = loadTaken},
    // DM0
    {.key = "WMill_Item", .icon = 20, .notice = 47_label, .preview = 19},
    {.key = "Shaft_Item", .icon = 21, .notice = 48_label, .preview = 20},
    {.key = "Refl_Item", .icon = 22, .notice = 86_label, .preview = 21},
    // L8
    {.key = "Figure_Item", .icon = 23, .notice = 87_label, .preview = 22},
    // L3
    {.key = "Light_Bulb_Item", .icon = 25, .notice = 98_label, .preview = 23, .effect = bulbTaken},
};

}  // namespace

// The span stays valid because the array has static storage. Taking "Hammer_Item" runs a single
// row: icon 10 goes into the slot, label 31 and preview 9 are kept for the notice, and hammerTaken
// informs the room. That row has no hint, so ShowHint keeps its value. A new row needs icon and
// preview numbers that exist in ItemsIcons and ItemPrefs, as both are read with a bounds check
// that throws.
std::span<const ItemRow> itemTable() { return kItems; }

}  // namespace shell
