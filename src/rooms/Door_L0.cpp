/*
 * Runs the study: a card dropped on the lock sets cardInserted, and DoorPreOpen refuses to move
 * the door without it. Focus changes are passed on to the tutorial controller, whose cardPicked
 * flag helps decide whether the inventory tip is called.
 */
#include "rooms/Door_L0.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/IndicatorLamp.h"
#include "shell/TutorialController.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_handle", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_carpet", {.zoom = 2.5f, .yaw = 10, .pitch = 60}},
};

}  // namespace

const engine::Registration<Door_L0> kDoor_L0("Door_L0");

void Door_L0::describe(engine::Schema<Door_L0>& schema) {
    using S = Door_L0;
    describeRoom(schema);
    schema.required("TutorialController", &S::TutorialController);
    schema.required("FocusHandle", &S::FocusHandle).required("FocusCarpet", &S::FocusCarpet);
    schema.required("Door", &S::Door).required("Handle", &S::Handle).required("KeyCard", &S::KeyCard);
    schema.required("Prism", &S::Prism).required("indicatorLight", &S::indicatorLight);
    schema.watch("cardInserted", &S::cardInserted).method("DoorPreOpen", &S::DoorPreOpen);
}

void Door_L0::start() { setHint(200_label); }

void Door_L0::update() {
    if (followPlayer() && inOverview()) offer({FocusHandle, FocusCarpet});
}

void Door_L0::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    auto& tutorial = TutorialController->get<shell::TutorialController>();
    // The tutorial is told after focusByTable has run, so it receives CurrentFocus as that call
    // leaves it.
    tutorial.beenFocused = true;
    tutorial.CurrentFocus = CurrentFocus;
    // The tip needs the card in hand but not yet in the lock; a look at the handle before the card
    // is found brings no tip.
    if (CurrentFocus == "focus_handle" && tutorial.cardPicked && !cardInserted) tutorial.CallInvTip();
}

void Door_L0::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Card_Item" && droppedOn("CardKeyLock")) {
        KeyCard->setActive(true);
        cardInserted = true;
        takeItem(Item);
        // The lamp turns green 0.75 s later, but cardInserted is already set, so the door does not
        // wait for the lamp.
        callAfter(0.75f, &Door_L0::CallIndicatorColorSwitch);
        TutorialController->get<shell::TutorialController>().HideInvTip();
    }
}

void Door_L0::CallIndicatorColorSwitch() {
    puzzles::IndicatorLamp{indicatorLight, engine::kGreen}.showOn(*Prism);
    engine::playSound(*Prism);
}

void Door_L0::DoorPreOpen() {
    if (!cardInserted) return;
    setAjar(*Door, Hinge::Y, &Door_L0::DoorOpen);
    retireHandle(*Handle);
    engine::playSound(*Door);
}

}  // namespace rooms
