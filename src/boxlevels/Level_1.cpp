/*
 * Runs a box whose button opens a two-leaved lid once its latch is undone. update offers what can
 * be touched at the current focus, and the rest is a chain of timed callbacks: PressOnBut,
 * ReleaseButton, then DoorOpenDelay, which sets butPressed for update to act on. The inherited
 * flags boxPreOpened and boxOpened tell how far the box has got.
 */
#include "boxlevels/Level_1.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "shell/TutorialController.h"

namespace boxlevels {
namespace {

constexpr FocusRow kSpots[] = {
    {"focus_button", {.zoom = 1.5f, .yaw = 75, .pitch = 20}},
    {"focus_upper", {.zoom = 3, .yaw = 90, .pitch = 45}},
    {"focus_lock", {.zoom = 1, .yaw = 90, .pitch = 45}},
    {"focus_doors_cut", {.zoom = 5, .yaw = 75, .pitch = 5}, CutScene{2.5f}},
};

}  // namespace

const engine::Registration<Level_1> kLevel_1("Level_1");

void Level_1::describe(engine::Schema<Level_1>& schema) {
    using S = Level_1;
    describeBox(schema);
    schema.required("TutorialController", &S::TutorialController);
    schema.required("FocusButton", &S::FocusButton).required("FocusLock", &S::FocusLock);
    schema.required("FocusKrishka", &S::FocusKrishka).required("FocusDoors", &S::FocusDoors);
    schema.required("Button", &S::Button).required("LockArea", &S::LockArea);
    schema.required("Krishka", &S::Krishka).required("Krishka2", &S::Krishka2);
    schema.required("blackfill", &S::blackfill);
    schema.watch("butPressed", &S::butPressed).watch("butReleased", &S::butReleased);
    schema.method("Focus", &S::Focus).method("PressOnBut", &S::PressOnBut);
    schema.method("BoxPreOpen", &S::BoxPreOpen).method("BoxOpen", &S::BoxOpen);
}

void Level_1::update() {
    copyFocus();
    // butPressed becomes true a second after a release with the latch undone, not at the touch
    // itself. The boxOpened test keeps an open lid from being opened again.
    if (butPressed && !boxOpened && castDropRay()) {
        butReleased = true;
        offer({FocusButton, Button}, false);
        offer({FocusKrishka});
        BoxOpen();
    }
    if (!butPressed) {
        if (CurrentFocus == "focus_button") offer({Button});
        if (CurrentFocus == "focus_lock") offer({LockArea});
        if (inOverview()) {
            offer({FocusLock, FocusButton});
            // In the overview the parts themselves are withdrawn, so the player has to focus on a
            // spot before touching what is there.
            offer({Button, LockArea}, false);
        }
    }
    if (boxOpened && inOverview()) {
        offer({FocusLock}, false);
        offer({FocusKrishka});
    }
}

void Level_1::FocusOnElement(engine::SceneObject& Focus) {
    focusByTable(Focus, kSpots);
    // The tutorial hears of these two spots; for others it keeps the last one it was given.
    if (CurrentFocus != "focus_button" && CurrentFocus != "focus_lock") return;
    auto& tutorial = TutorialController->get<shell::TutorialController>();
    tutorial.beenFocused = true;
    tutorial.CurrentFocus = CurrentFocus;
}

void Level_1::Focus() { frame(*FocusButton, {.zoom = 1.5f, .yaw = -226.5f, .pitch = 7.75f}); }

void Level_1::PressOnBut() {
    if (butPressed) return;
    tween(*Button).moveTo({.x = -1.306f}).time(0.2f).ease("linear").then(&Level_1::ReleaseButton);
    engine::playSound(*Button);
}

void Level_1::ReleaseButton() {
    tween(*Button).moveTo({.x = -1.327f}).time(0.3f).ease("linear");
    // With the latch still closed the press ends here, as mere movement. Otherwise the lid can
    // open 1.2 s after the press at the earliest: 0.2 s for the stroke and 1 s for this delay.
    if (!boxPreOpened) return;
    callAfter(1, &Level_1::DoorOpenDelay);
    FocusOnElement(*FocusDoors);
}

void Level_1::BoxPreOpen() {
    setLidAjar(*Krishka);
    engine::playSound(*Krishka);
}

void Level_1::BoxOpen() {
    openLeaves(*Krishka, *Krishka2);
    blackfill->setActive(false);
    engine::playSound(object());
}

}  // namespace boxlevels
