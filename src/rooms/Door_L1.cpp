/*
 * Runs the gallery in two stages. The rings write their state into puzzle, which update polls
 * until lockRings fixes them; the key, once dropped on the lock, sets off a timed chain through
 * LockWork and Unlock. That chain ends by telling the DoorHandle component that the lock is open,
 * so the handle holds that state and DoorPreOpen does not test it.
 */
#include "rooms/Door_L1.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "rooms/DoorHandle.h"

namespace rooms {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_handle", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_tumba", {.zoom = 2, .yaw = -5, .pitch = 45}},
    {"focus_lock", {.zoom = 1, .yaw = 16, .pitch = 20}},
    {"focus_puzzle", {.zoom = 0.5f, .yaw = 10, .pitch = 20}},
};

}  // namespace

const engine::Registration<Door_L1> kDoor_L1("Door_L1");

void Door_L1::describe(engine::Schema<Door_L1>& schema) {
    using S = Door_L1;
    describeRoom(schema);
    schema.required("FocusHandle", &S::FocusHandle).required("FocusLock", &S::FocusLock);
    schema.required("FocusTumba", &S::FocusTumba).required("FocusPuzzle", &S::FocusPuzzle);
    schema.required("Door", &S::Door).required("Handle", &S::Handle).required("Key", &S::Key);
    schema.required("HandleArea", &S::HandleArea).required("KeyHitArea", &S::KeyHitArea);
    schema.watch("puzzle", &S::puzzle).watch("MainPuzzleComplete", &S::MainPuzzleComplete);
    schema.watch("keyInserted", &S::keyInserted).method("DoorPreOpen", &S::DoorPreOpen);
    schema.ignores({"TutorialController"});
}

void Door_L1::start() { setHint(202_label); }

void Door_L1::update() {
    // MainPuzzleComplete is set inside lockRings, so the solved state is acted on once, even if
    // puzzle stays true for many updates.
    if (!MainPuzzleComplete && puzzle[0] && puzzle[1] && puzzle[2]) lockRings();
    if (!followPlayer()) return;

    if (inOverview()) offer({FocusLock, FocusHandle, FocusTumba, FocusPuzzle});
    // The handle and the lock can each be framed from the other's view.
    if (CurrentFocus == "focus_handle") {
        // This branch and the next mirror each other: the area of the current view is offered with
        // the way to the other view, and the other's area is withdrawn.
        offer({HandleArea, FocusLock});
        offer({KeyHitArea}, false);
    }
    if (CurrentFocus == "focus_lock") {
        offer({KeyHitArea, FocusHandle});
        offer({HandleArea}, false);
    }
}

void Door_L1::lockRings() {
    log("COMPLETE");
    // Whatever angle a ring has when the puzzle is solved, half a second later its z stands at 0.
    for (const char* ring : {"C1", "C2", "C3"})
        tween(named(ring)).rotateTo({.z = 0}).time(0.5f).ease("linear");
    setHint(203_label);
    MainPuzzleComplete = true;
    engine::playSound(object());
}

void Door_L1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_L1::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Key1_Item" && droppedOn("Disc")) {
        Key->setActive(true);
        // The key slides in for 0.5 s, then the barrel turns for 1 s, so the handle is unlocked
        // 1.5 s after the drop, while keyInserted is set at once.
        tween(*Key).moveTo({.z = -0.058f}).local().time(0.5f).ease("linear").then(&Door_L1::LockWork);
        keyInserted = true;
        takeItem(Item);
        setHint(54_label);
    }
}

void Door_L1::LockWork() {
    // Turning the parent carries the key round with it. The pointer is dereferenced unchecked, so
    // Key must have a parent in the scene.
    engine::SceneObject& barrel = *Key->parent();
    tween(barrel).rotateBy({.z = 1}).local().time(1).ease("linear").then(&Door_L1::Unlock);
    engine::playSound(barrel);
}

void Door_L1::Unlock() { Handle->get<DoorHandle>().LockOpened(); }

void Door_L1::DoorPreOpen() {
    setAjar(*Door, Hinge::Y, &Door_L1::DoorOpen);
    retireHandle(*Handle);
    engine::playSound(*Door);
}

}  // namespace rooms
