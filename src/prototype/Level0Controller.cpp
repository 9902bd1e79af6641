/*
 * Keeps the item list of the trial box and records which of its tasks are done. A tapped object
 * tagged "item" goes into the next slot and may finish a task, which also releases the camera. The
 * other methods are offered to the scene by name: they select a slot, pulse its frame and use the
 * selected item. `CurrentItem` links them, as `SelectItem` sets it and the rest read it.
 */
#include "prototype/Level0Controller.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/PickTappedObject.h"

namespace prototype {
namespace {

constexpr const char* kEmpty = "0";
// In step with `questInactive`: the spot at an index belongs to the task at that index.
constexpr const char* kSpots[] = {"focusBack",   "focusFront", "focusUp1", "focusFront1",
                                  "focusFront2", "focusRight", "focusLeft"};
constexpr std::pair<std::string_view, int> kIcons[] = {{"cabs", 0}, {"item_dev", 1}, {"key", 0},
                                                       {"card", 2}, {"Scroll", 3},   {"CeLL", 4}};

}  // namespace

const engine::Registration<Level0Controller> kLevel0Controller("Level0Controller");

void Level0Controller::describe(engine::Schema<Level0Controller>& schema) {
    using S = Level0Controller;
    schema.required("inventory", &S::inventory).required("invent", &S::invent);
    schema.required("InvIcons", &S::InvIcons).required("closeBut", &S::closeBut);
    schema.field("questInactive", &S::questInactive).field("itemCount", &S::itemCount);
    schema.watch("CurrentItem", &S::CurrentItem).watch("scFlsh", &S::scFlsh);
    schema.method("SelectItem", &S::SelectItem).method("FlashingSector", &S::FlashingSector);
    schema.method("CloseItemInfo", &S::CloseItemInfo).method("showInventory", &S::showInventory);
    schema.method("checkFocus", &S::checkFocus).method("InsertItem", &S::InsertItem);
}

void Level0Controller::update() {
    if (scFlsh) {
        // Opacity falls from 1 to 0 and rises again every two seconds: at time 0.25 it is 0.75, at
        // 1.5 it is 0.5.
        scFlsh->get<engine::Image>().color =
            engine::kWhite.withAlpha(1 - engine::pingPong(world().time(), 1));
    }
    engine::SceneObject* tapped = puzzles::pickTappedObject(world());
    if (tapped && tapped->tag() == "item") PutItemToInventory(*tapped);
}

void Level0Controller::PutItemToInventory(engine::SceneObject& Obje) {
    const std::string& name = Obje.name();
    engine::playSound(named("pickSound"));
    // `item` starts at -1, so the first pick fills slot 0. It only grows, so a slot that
    // `clearInvSlot` empties is not filled again. Once the list is full, the object stays in the
    // scene, but the task below is still marked as done.
    if (++item < std::ssize(inventory)) {
        inventory[item] = name;
        Obje.setActive(false);
        for (const auto& [known, icon] : kIcons) {
            // A name without an icon, such as "otvertka", leaves the slot's picture as it was.
            if (known == name) invent.at(item)->sprite = InvIcons[icon];
        }
        // The item panel's own sound: a panel that the player has put away makes none.
        if (name == "CeLL") {
            if (const auto panel = find("Inventory")) engine::playSound(*panel);
        }
    }

    if (name == "cabs") {
        itemCount[0] = 1;
        finishQuest(0);
    } else if (name == "CeLL") {
        itemCount[2] = 1;
        finishQuest(3);
    } else if (name == "otvertka") {
        itemCount[1] = 999;
    }
}

void Level0Controller::finishQuest(int quest) {
    questInactive[quest] = true;
    camera::orbitCamera(world()).unFocusCamera();
}

void Level0Controller::clearFrames() {
    for (const char* frame : {"gl_0", "gl_1", "gl_2", "gl_3", "gl_4"}) {
        named(frame).get<engine::Image>().color = engine::kWhite.withAlpha(0);
    }
    // Without this, `update` would go on painting the old frame and undo the clearing.
    scFlsh = {};
}

void Level0Controller::FlashingSector(engine::SceneObject& sect) {
    // Clearing comes first because it also drops `scFlsh`; the other way round, the new frame
    // would be lost.
    clearFrames();
    if (CurrentItem != kEmpty) scFlsh = sect;
}

void Level0Controller::SelectItem(int it) {
    clearFrames();
    // `at` throws for a slot number outside the list.
    CurrentItem = inventory.at(it);
    if (CurrentItem != "Scroll") closeBut->setActive(false);
}

void Level0Controller::CloseItemInfo() {
    if (CurrentItem == "Scroll") named("paperPeace").setActive(false);
    closeBut->setActive(false);
}

void Level0Controller::checkFocus() {
    for (std::size_t quest = 0; quest < questInactive.size(); ++quest) {
        // Colliders are only switched on here. After "CeLL" is picked up, task 3 is done and
        // "focusFront1" is passed over.
        if (!questInactive[quest]) engine::setBoxCollider(named(kSpots[quest]), true);
    }
}

void Level0Controller::InsertItem() {
    clearFrames();
    for (std::size_t slot = 0; slot < inventory.size(); ++slot) {
        const auto selected = [&](const char* kind) {
            // The kind must occur in both the slot's name and the selected one. With "cabs"
            // selected and slots "cabs" and "key", only the first slot changes.
            return inventory[slot].find(kind) != std::string::npos &&
                   CurrentItem.find(kind) != std::string::npos;
        };
        if (selected("key") || selected("cabs")) invent.at(slot)->sprite = InvIcons[3];
        // Cables leave their slot after use; a key keeps its entry and only changes its picture.
        if (selected("cabs")) run(clearInvSlot(slot));
    }
}

// The index is taken by value, since the routine goes on after `InsertItem` has returned.
engine::Routine Level0Controller::clearInvSlot(std::size_t index) {
    co_await engine::seconds(1);
    inventory[index] = kEmpty;
}

}  // namespace prototype
