/*
 * Plays a room as two item drops. The hex key on the lock opens the box and, after a delay, makes
 * the mirror inside it reachable; the mirror on its stand then tells the keypad that its code is
 * available. DoorPreOpen in turn starts the exit.
 */
#include "rooms/Door_L5.h"

#include "engine/data/Registration.h"
#include "engine/time/Animation.h"
#include "puzzles/keypads/keypadPuzzleScr.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_shuffle", {.zoom = 1, .yaw = 0, .pitch = 56}},
    {"focus_puz_box", {.zoom = 1.5f, .yaw = -20, .pitch = 5}},
    {"focus_keypad", {.zoom = 0.5f, .yaw = 0, .pitch = 0}},
    {"focus_lamp", {.zoom = 1, .yaw = 0, .pitch = 26}},
};

}  // namespace

const engine::Registration<Door_L5> kDoor_L5("Door_L5");

void Door_L5::describe(engine::Schema<Door_L5>& schema) {
    using S = Door_L5;
    describeRoom(schema);
    schema.required("FocusShuffle", &S::FocusShuffle).required("FocusPuzBox", &S::FocusPuzBox);
    schema.required("FocusKeypad", &S::FocusKeypad).required("FocusLamp", &S::FocusLamp);
    schema.required("Lock", &S::Lock).required("PuzDoor", &S::PuzDoor).required("PuzDoor1", &S::PuzDoor1);
    schema.required("HexKey", &S::HexKey).required("Mirror", &S::Mirror).required("Door", &S::Door);
    schema.ignores({"TutorialController"});
}

void Door_L5::start() { setHint(222_label); }

void Door_L5::update() {
    // followPlayer comes first so that it runs in every frame; the spots are switched on only in
    // the overview.
    if (followPlayer() && inOverview()) offer({FocusShuffle, FocusPuzBox, FocusKeypad, FocusLamp});
}

void Door_L5::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_L5::CheckItemAndSlot(const std::string& Item) {
    if (Item == "key_hex_Item" && droppedOn("lock")) {
        HexKey->setActive(true);
        OpenPuzDoor();
        // Left on, this collider would go on catching the pointer in front of the open box.
        DisableBoxCollider(*PuzDoor1);
        takeItem(Item);
        setHint(224_label);
    }
    if (Item == "Mirror_Item" && droppedOn("mir_place")) {
        Mirror->setActive(true);
        named("keypad").get<puzzles::keypadPuzzleScr>().codeAvailible = true;
        takeItem(Item);
    }
}

void Door_L5::OpenPuzDoor() {
    Lock->get<engine::Animator>().trigger("Active");
    PuzDoor->get<engine::Animator>().trigger("Active");
    // Both animations get 1.5 seconds to play before the mirror's collider is switched on.
    callAfter(1.5f, &Door_L5::EnableMirror);
}

}  // namespace rooms
