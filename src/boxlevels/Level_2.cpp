/*
 * Runs a box whose handle works only once a pin is in place and a switch couples it. The switch
 * steps through three positions: the pin goes in at 1 and the handle couples at 2, so the pin
 * comes first and one more press follows. sw_pos and shtftInserted hold that state, and update
 * offers the handle from them. butPressed locks the switch during its inward stroke and while a
 * refused pin is shown.
 */
#include "boxlevels/Level_2.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "shell/TutorialController.h"

namespace boxlevels {
namespace {

constexpr int kSwitchPositions = 3;
constexpr int kPinPosition = 1;
constexpr int kHandlePosition = 2;

constexpr FocusRow kSpots[] = {
    {"focus_handle", {.zoom = 1.5f, .yaw = 30, .pitch = 20}},
    {"focus_switcher", {.zoom = 1, .yaw = 1, .pitch = 20}},
    {"focus_upper", {.zoom = 1, .yaw = 90, .pitch = 45}},
    {"focus_door", {.zoom = 1.5f, .yaw = 30, .pitch = 20}},
};

}  // namespace

const engine::Registration<Level_2> kLevel_2("Level_2");

void Level_2::describe(engine::Schema<Level_2>& schema) {
    using S = Level_2;
    describeBox(schema);
    schema.required("TutorialController", &S::TutorialController);
    schema.required("FocusButton", &S::FocusButton).required("FocusSW", &S::FocusSW);
    schema.required("FocusKrishka", &S::FocusKrishka).required("FocusDoor", &S::FocusDoor);
    schema.required("swBut", &S::swBut).required("tab", &S::tab);
    schema.required("IronPinItem", &S::IronPinItem).required("pin", &S::pin);
    schema.required("Ruchka", &S::Ruchka).required("Handle", &S::Handle);
    schema.required("LockHandle", &S::LockHandle).required("Door", &S::Door).required("Box3", &S::Box3);
    schema.watch("sw_pos", &S::sw_pos).watch("shtftInserted", &S::shtftInserted);
    schema.watch("butPressed", &S::butPressed).watch("lockOpened", &S::lockOpened);
    schema.method("Focus", &S::Focus).method("PressOnBut", &S::PressOnBut);
    schema.method("LockOpened", &S::LockOpened).method("BoxOpen", &S::BoxOpen);
    schema.ignores({"butReleased"});  // No opening here waits for the button.
}

void Level_2::update() {
    copyFocus();
    castDropRay();
    if (inOverview()) {
        offer({FocusSW});
        offer({FocusButton}, !boxOpened);
        offer({Door}, false);
        if (IronPinItem->isActive()) offer({FocusKrishka});
        if (boxOpened) offer({FocusDoor});
    }
    const bool atHandle = CurrentFocus == "focus_handle";
    if (atHandle) offer({FocusSW});
    if (CurrentFocus == "focus_switcher") offer({FocusButton});
    if (atHandle && boxPreOpened) offer({Door});
    // One condition both offers and withdraws, so moving the switch off 2 takes the handle away at
    // the next update.
    offer({Ruchka}, atHandle && !boxPreOpened && coupled());
}

bool Level_2::coupled() const { return shtftInserted && sw_pos == kHandlePosition; }

void Level_2::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    if (CurrentFocus == "focus_handle") TutorialController->get<shell::TutorialController>().CallInvTip();
}

void Level_2::Focus() { frame(*FocusButton, {.zoom = 1.5f, .yaw = -226.5f, .pitch = 7.75f}); }

void Level_2::PressOnBut() {
    // With the door ajar the switch no longer moves, so sw_pos keeps its value.
    if (butPressed || boxPreOpened) return;
    tween(*swBut).moveTo({.z = -1.4761f}).time(0.2f).ease("linear").then(&Level_2::ReleaseButton);
    // A third of a turn for each press, so three presses bring the tab full circle along with
    // sw_pos.
    turn(*tab, {.z = 1.0f / kSwitchPositions}, 0.2f);
    engine::playSound(*swBut);
    butPressed = true;
}

void Level_2::ReleaseButton() {
    tween(*swBut).moveTo({.z = -1.480407f}).time(0.2f).ease("linear");
    butPressed = false;
    // Counts 0, 1, 2 and round again: (2 + 1) % 3 is 0. The new position holds from the end of the
    // inward stroke, 0.2 s after the press.
    sw_pos = (sw_pos + 1) % kSwitchPositions;
    // The pin is accepted at 1, so coupling comes about here, on reaching 2. As a child of Handle,
    // LockHandle then moves with it.
    if (coupled()) LockHandle->setParent(&*Handle);
}

void Level_2::CheckItemAndSlot(const std::string& Item) {
    // An active pin is either in place or being shown as refused, so a further drop is ignored.
    if (Item != "shtft_Item" || !droppedOn("handle_keeper") || pin->isActive()) return;
    pin->setActive(true);
    if (sw_pos != kPinPosition) {
        pin->get<engine::Animation>().play("pin_anim_denied");
        run(WaitAndHide());
        // Holds the switch still until WaitAndHide clears this a second later. The item is not
        // taken, so the player can try again.
        butPressed = true;
        return;
    }
    pin->get<engine::Animation>().play("pin_anim");
    shtftInserted = true;
    takeItem(Item);
    engine::playSound(object());
    auto& tutorial = TutorialController->get<shell::TutorialController>();
    tutorial.HideInvTip();
    tutorial.invTipActive = false;
    setHint(54_label);
}

engine::Routine Level_2::WaitAndHide() {
    co_await engine::seconds(1);
    // Hiding the pin also lets CheckItemAndSlot consider another drop.
    pin->setActive(false);
    butPressed = false;
}

void Level_2::BoxPreOpen() {
    setDoorAjar(*Door);
    engine::playSound(*Door);
}

void Level_2::BoxOpen() {
    openDoor(*Door, -0.2f);
    EnableBoxCollider(*Box3);
}

}  // namespace boxlevels
