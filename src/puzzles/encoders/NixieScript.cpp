/*
 * Counts four digits up on button presses and compares them with one of two codes, chosen by
 * `UnlockStage`. A match goes through unlock(), which sets the stage, blocks the board and has the
 * box focus on the spot; RunCutScene() follows after a delay and picks its opening by that stage.
 * The board then ignores presses until EnableBoard() is called, so the second code can't be
 * entered before that.
 */
#include "puzzles/encoders/NixieScript.h"

#include "boxlevels/Level_5_1.h"
#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "engine/visual/Sprite.h"
#include "localisation/LabelLiteral.h"

namespace puzzles {
namespace {

constexpr std::array kDoorCode = {1, 8, 5, 6};
constexpr std::array kKeeperCode = {5, 1, 3, 1};

}  // namespace

const engine::Registration<NixieScript> kNixieScript("NixieScript");

void NixieScript::describe(engine::Schema<NixieScript>& schema) {
    using S = NixieScript;
    schema.required("Box", &S::Box).required("nixies", &S::nixies);
    schema.required("nums", &S::nums).required("nixie_null", &S::nixie_null);
    schema.required("WireDoor", &S::WireDoor).required("FrontHandle", &S::FrontHandle);
    schema.required("focus_door", &S::focus_door).required("focus_handle", &S::focus_handle);
    schema.required("Hint1", &S::Hint1).watch("currentCode", &S::currentCode);
    schema.watch("UnlockStage", &S::UnlockStage).watch("BoardBlocked", &S::BoardBlocked);
}

void NixieScript::PressButton(int but) {
    if (BoardBlocked) return;
    // at() throws for a button outside 0 to 3, before the unchecked `nixies[but]` below is
    // reached.
    int& digit = currentCode.at(but);
    // Wraps after the last picture: with ten pictures, 8 goes to 9 and 9 to 0.
    digit = digit + 1 < std::ssize(nums) ? digit + 1 : 0;
    nixies[but]->get<engine::Sprite>().picture = nums.at(digit);

    if (UnlockStage == 0 && currentCode == kDoorCode) {
        log("Unlock");
        unlock(1, *focus_door);
        // Changes the pictures only; `currentCode` still holds 1, 8, 5, 6 until EnableBoard()
        // clears it.
        showOnAll(nixie_null);
    } else if (UnlockStage != 0 && currentCode == kKeeperCode) {
        log("Unlock_Main");
        unlock(2, *focus_handle);
    }
}

void NixieScript::unlock(int stage, engine::SceneObject& spot) {
    UnlockStage = stage;
    // Blocked before the delay starts, so that a press during the 1.5 seconds can't change the
    // digits or unlock again.
    BoardBlocked = true;
    Box->get<boxlevels::Level_5_1>().FocusOnElement(spot);
    callAfter(1.5f, &NixieScript::RunCutScene);
}

void NixieScript::RunCutScene() {
    auto& box = Box->get<boxlevels::Level_5_1>();
    if (UnlockStage == 1) {
        WireDoor->get<engine::Animation>().play("open_door");
        engine::playSound(*WireDoor);
        box.DoorOpened = true;
        engine::setBoxCollider(*Hint1, true);
        box.SendHint(65_label);
    } else {
        FrontHandle->get<engine::Animation>().play();
        engine::playSound(*FrontHandle);
        box.KeeperOpened = true;
    }
}

void NixieScript::EnableBoard() {
    BoardBlocked = false;
    currentCode.fill(0);
    showOnAll(nums.at(0));
}

void NixieScript::showOnAll(const engine::Picture& picture) const {
    for (const Object& tube : nixies) tube->get<engine::Sprite>().picture = picture;
}

}  // namespace puzzles
