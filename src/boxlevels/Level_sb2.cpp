/*
 * Runs one puzzle box as a chain of states: enter() names the state and restarts a single fade
 * clock, and update() advances the clock and dissolves that state's pictures. A battery dropped in
 * its slot slides the inner doors away, one picture then gives way to another, and four recognised
 * letters lead to the keypad. BoxOpen() fades the digits out, then slides the door and finalBox.
 * Tweens and delayed calls drive the steps, so each delay has to outlast the fade before it.
 */
#include "boxlevels/Level_sb2.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"

namespace boxlevels {
namespace {

// Recognize() compares CurrentFocus with "focus_side" plus a letter, so these side names must keep
// ending in the letters of kLetters.
constexpr FocusRow kSpots[] = {
    {"focus_sideL", {.zoom = 3, .yaw = 1, .pitch = 5}},
    {"focus_sideO", {.zoom = 3, .yaw = -80, .pitch = 5}},
    {"focus_sideC", {.zoom = 3, .yaw = 180, .pitch = 5}},
    {"focus_sideK", {.zoom = 3, .yaw = 70, .pitch = 5}},
    {"focus_door", {.zoom = 1, .yaw = 85, .pitch = 5}},
    {"focus_bat_slot", {.zoom = 2, .yaw = 12, .pitch = 75}},
    {"focus_h2", {.zoom = 2, .yaw = 165, .pitch = 5}},
};

// The order is shared with letters() and, shifted by one, with spShowed: 'C' is index 2, the third
// picture and spShowed[3].
constexpr std::string_view kLetters = "LOCK";
// Share of a fade per second, so a fade lasts 1 / 0.7, about 1.43 s. A lower rate must still fit
// within the 2 s delays below.
constexpr float kFadeRate = 0.7f;

}  // namespace

const engine::Registration<Level_sb2> kLevel_sb2("Level_sb2");

void Level_sb2::describe(engine::Schema<Level_sb2>& schema) {
    using S = Level_sb2;
    describeBox(schema);
    schema.required("FocusUp", &S::FocusUp).required("Focus_Door", &S::Focus_Door);
    schema.required("FocusL", &S::FocusL).required("FocusO", &S::FocusO);
    schema.required("FocusC", &S::FocusC).required("FocusK", &S::FocusK);
    schema.required("Battery", &S::Battery)
        .required("DR_Left", &S::DR_Left)
        .required("DR_Right", &S::DR_Right);
    schema.required("Recognizer", &S::Recognizer)
        .required("Door", &S::Door)
        .required("finalBox", &S::finalBox);
    schema.required("Init", &S::Init).required("UN", &S::UN).required("codeCube", &S::codeCube);
    schema.required("L", &S::L).required("O", &S::O).required("C", &S::C).required("K", &S::K);
    schema.required("Nums", &S::Nums).watch("BoxState", &S::BoxState).watch("spShowed", &S::spShowed);
    schema.method("BoxPreOpen", &S::BoxPreOpen);
}

void Level_sb2::start() { SendHint(81_label); }

void Level_sb2::update() {
    // Sampled before t advances, so the frame that reaches 1 still fades to the exact end value
    // and then finishes; later frames do neither.
    const bool fading = t < 1;
    t = std::min(t + kFadeRate * frameTime(), 1.f);
    if (fading) fade();
    copyFocus();
    castDropRay();
    if (inOverview()) offer({FocusUp, FocusL, FocusO, FocusC, FocusK, Focus_Door});
    if (fading && t == 1) finishFade();
}

// Restarting t drops whatever was left of the previous state's fade, and its finishFade() with it.
void Level_sb2::enter(std::string state) {
    BoxState = std::move(state);
    t = 0;
}

Level_sb2::Picture Level_sb2::letterShown() const {
    // The keypad state shares the prefix but ends in 'D', which kLetters lacks; without the
    // exclusion at() would throw.
    const bool showsLetter = BoxState.starts_with("SHOW_") && BoxState != "SHOW_KEYPAD";
    return showsLetter ? letters().at(kLetters.find(BoxState.back())) : nullptr;
}

void Level_sb2::fade() {
    if (BoxState == "INIT") {
        Init->disintegration = 1 - t;
    } else if (BoxState == "HINT1") {
        Init->disintegration = t;
        UN->disintegration = 1 - t;
    } else if (const Picture letter = letterShown()) {
        letter->disintegration = 1 - t;
    } else if (BoxState == "HIDE") {
        for (const Picture& picture : {UN, L, O, C, K}) picture->disintegration = t;
    } else if (BoxState == "SHOW_KEYPAD") {
        for (const Picture& digit : Nums) digit->disintegration = 1 - t;
        codeCube->disintegration = 1 - t;
    } else if (BoxState == "OPEN") {
        for (const Picture& digit : Nums) digit->disintegration = t;
    }
}

// Runs once per completed fade. Arrivals stop dissolving and departures are deactivated; INIT has
// no branch because its picture dissolves again in HINT1.
void Level_sb2::finishFade() {
    if (BoxState == "HINT1") {
        Init->object().setActive(false);
        UN->disintegrates = false;
        Recognizer->setActive(true);
    } else if (const Picture letter = letterShown()) {
        letter->disintegrates = false;
    } else if (BoxState == "HIDE") {
        for (const Picture& picture : {UN, L, O, C, K}) picture->object().setActive(false);
    } else if (BoxState == "SHOW_KEYPAD") {
        for (const Picture& digit : Nums) digit->disintegrates = false;
        codeCube->disintegrates = false;
    } else if (BoxState == "OPEN") {
        for (const Picture& digit : Nums) digit->object().setActive(false);
    }
}

void Level_sb2::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_sb2::CheckItemAndSlot(const std::string& Item) {
    if (Item == "Battery_Item" && droppedOn("bat_slot")) {
        Battery->setActive(true);
        slide(*DR_Left, {.x = -0.0068f});
        // Both halves take the same 0.5 s, so one of them carries the next stage; giving it to
        // both would run it twice.
        slide(*DR_Right, {.x = -0.007f}, &Level_sb2::AnimateDoorsStage2);
        engine::playSound(*DR_Left);
        takeItem(Item);
        SendHint(82_label);
    }
}

// Given a method and its arguments, the slide ends by calling it.
template <class... Arguments>
void Level_sb2::slide(engine::SceneObject& part, engine::Axes to, Arguments... then) {
    engine::Tween motion = tween(part);
    motion.moveTo(to).time(0.5f).ease("linear");
    // The first argument is the member function and the rest are its arguments; an empty pack
    // leaves the slide without a follow-up.
    if constexpr (sizeof...(then) > 0) motion.then(then...);
}

void Level_sb2::AnimateDoorsStage2() {
    slide(*DR_Left, {.y = 2.4486f});
    slide(*DR_Right, {.y = 2.5648f}, &Level_sb2::ChangeBoxState, std::string("INIT"));
    // Letters count from the start of this second slide, not from its end.
    spShowed[0] = true;
}

void Level_sb2::ChangeBoxState(const std::string& State) {
    enter(State);
    if (State == "INIT") Init->object().setActive(true);
    // The 2.5 s leave the INIT fade of about 1.43 s time to finish before HINT1 resets t.
    callAfter(2.5f, &Level_sb2::timer);
}

void Level_sb2::timer() {
    enter("HINT1");
    UN->object().setActive(true);
}

void Level_sb2::Recognize(const std::string& Letter) {
    // An unknown letter gives npos, and npos + 1 wraps to 0; spShowed[0] is already true when it
    // is tested there, so the letter is rejected.
    const std::size_t index = kLetters.find(Letter);
    if (spShowed[0] && CurrentFocus == "focus_side" + Letter && !spShowed.at(index + 1)) {
        enter("SHOW_" + Letter);
        letters().at(index)->object().setActive(true);
        spShowed.at(index + 1) = true;
        engine::playSound(object());
    }
    if (std::ranges::count(spShowed, false) > 0) return;
    Recognizer->setActive(false);
    // Counted from the last letter: its fade ends near 1.43 s, hiding runs from 2 s to about 3.43
    // s, and the keypad follows at 4 s.
    callAfter(2, &Level_sb2::HideAll);
    callAfter(4, &Level_sb2::CallInvoker);
}

void Level_sb2::HideAll() {
    enter("HIDE");
    // finishFade() switched dissolving off when these pictures had arrived, so it has to come back
    // on for them to leave.
    for (const Picture& picture : {UN, L, O, C, K}) picture->disintegrates = true;
}

void Level_sb2::CallInvoker() {
    enter("SHOW_KEYPAD");
    codeCube->object().setActive(true);
    SendHint(83_label);
    for (const Picture& digit : Nums) digit->object().setActive(true);
}

void Level_sb2::BoxOpen() {
    enter("OPEN");
    engine::playSound(object());
    callAfter(2, &Level_sb2::DoorSt1);
    for (const Picture& digit : Nums) digit->disintegrates = true;
}

void Level_sb2::DoorSt1() {
    slide(*Door, {.x = -1.1239f}, &Level_sb2::DoorSt2);
    engine::playSound(*DR_Left);
}

void Level_sb2::DoorSt2() { slide(*Door, {.y = 1.2615f}, &Level_sb2::DoorSt3); }

void Level_sb2::DoorSt3() { slide(*finalBox, {.x = -1.204f}); }

}  // namespace boxlevels
