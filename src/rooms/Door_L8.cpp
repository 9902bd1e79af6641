/*
 * Runs a library puzzle in stages, each opened by flags that the earlier ones set. update waits
 * for both clock hands and then shows the hologram; HoloCode gathers left and right turns into
 * `code`, and HoloCheck either opens the globe or starts the entry over. Separately, checkBookCode
 * compares the book sensors with the wanted pattern and slides the shelf away from the secret
 * room, where the figure and SwitchLight serve the shadow puzzle. DoorsPreOpen and DoorsOpen end
 * the level.
 */
#include "rooms/Door_L8.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Light.h"
#include "engine/visual/Mesh.h"
#include "puzzles/dials/ClockGlass.h"

namespace rooms {
namespace {

using engine::Sprite;

/// Three steps to the right and four to the left, as the door first shows.
constexpr std::string_view kFirstCodePart = "1110000";

// Local z positions of the bookshelf; opening moves it by about 0.0247 along that axis.
constexpr float kShelfShut = -0.06518826f;
constexpr float kShelfOpen = -0.0405f;

constexpr FocusRow kSpots[] = {
    {"focus_globe", {.zoom = 1.5f, .yaw = -40, .pitch = 20}},
    {"focus_door", {.zoom = 2, .yaw = 0, .pitch = 0}},
    {"focus_secret_room", {.zoom = 2, .yaw = 0, .pitch = 25}},
    {"focus_clock", {.zoom = 0.7f, .yaw = 0, .pitch = 0}},
    {"focus_shelf_1", {.zoom = 1.5f, .yaw = 0, .pitch = 5}},
    {"focus_shelf_2", {.zoom = 1.5f, .yaw = 0, .pitch = 5}},
};

}  // namespace

const engine::Registration<Door_L8> kDoor_L8("Door_L8");

void Door_L8::describe(engine::Schema<Door_L8>& schema) {
    using S = Door_L8;
    describeRoom(schema);
    schema.required("FocusDoorLocks", &S::FocusDoorLocks).required("FocusClock", &S::FocusClock);
    schema.required("FocusGlobe", &S::FocusGlobe).required("FocusSecretRoom", &S::FocusSecretRoom);
    schema.required("FocusShelfFirst", &S::FocusShelfFirst).required("FocusShelfSec", &S::FocusShelfSec);
    schema.required("DoorLeft", &S::DoorLeft).required("DoorRight", &S::DoorRight);
    schema.required("codeLeftDoor", &S::codeLeftDoor).required("codeRightDoor", &S::codeRightDoor);
    schema.required("hintLeftDoor", &S::hintLeftDoor).required("hintRightDoor", &S::hintRightDoor);
    schema.required("codeNums", &S::codeNums).required("rightCode", &S::rightCode);
    schema.required("SemiSphere", &S::SemiSphere).required("FigureItem", &S::FigureItem);
    schema.required("HoloNums", &S::HoloNums).required("ConfirmButton", &S::ConfirmButton);
    schema.required("HoloButs", &S::HoloButs).required("Buts", &S::Buts);
    schema.required("BookShelf", &S::BookShelf).required("book_right_code", &S::book_right_code);
    schema.required("ShadowPoint", &S::ShadowPoint).required("ShadowLight", &S::ShadowLight);
    schema.required("Tumbler", &S::Tumbler).watch("code", &S::code);
    schema.watch("hourPlaced", &S::hourPlaced).watch("minPlaced", &S::minPlaced);
    schema.watch("glassOpened", &S::glassOpened).watch("HoloCodeEnabled", &S::HoloCodeEnabled);
    schema.watch("shkafAlreadyOpened", &S::shkafAlreadyOpened).watch("shadowCorrect", &S::shadowCorrect);
    schema.method("HoloCode", &S::HoloCode).method("HoloCheck", &S::HoloCheck);
    schema.method("RestoreButtonColor", &S::RestoreButtonColor).method("SwitchLight", &S::SwitchLight);
    schema.ignores({"Focus", "PressOnBut", "ReleaseButton"});
}

void Door_L8::start() {
    setHint(244_label);
    // Taken before the hologram can be turned, since this is the pose that easeHologramBack
    // returns to.
    originalRotation = HoloNums->rotation();
    // Starts with a 0 for each sensor. The sizes must agree, because vectors of different length
    // never compare equal.
    book_code.resize(book_right_code.size());
}

void Door_L8::update() {
    // The steps down to the early return also run away from the overview, so the figure is put
    // away as soon as another spot is current.
    if (shadowActive && CurrentFocus != "focus_secret_room") {
        ShadowPoint->setActive(false);
        shadowActive = false;
    }
    if (restoreRotation) easeHologramBack();
    // showHologram sets HoloCodeEnabled, which keeps this from running twice.
    if (!glassOpened && !HoloCodeEnabled && minPlaced && hourPlaced) showHologram();

    if (!followPlayer() || !inOverview()) return;
    offer({FocusClock, FocusGlobe, FocusShelfFirst, FocusShelfSec, FocusDoorLocks});
    if (shkafAlreadyOpened) offer({FocusSecretRoom});
}

void Door_L8::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Door_L8::CheckItemAndSlot(const std::string& Item) {
    // The player keeps the figure, because it leaves its stand whenever the camera does.
    if (Item == "Figure_Item" && droppedOn("ShadowArea")) {
        ShadowPoint->setActive(true);
        shadowActive = true;
    }
}

void Door_L8::HintControl() {
    // The last matching line wins, so the hint follows the furthest stage: 245 for the hologram,
    // 246 for the opened globe, 247 for the open shelf and 248 for the correct shadow.
    if (HoloCodeEnabled && !globeCodeEntered) setHint(245_label);
    if (globeCodeEntered) setHint(shkafAlreadyOpened ? 247_label : 246_label);
    if (shkafAlreadyOpened && shadowCorrect) setHint(248_label);
}

// The hologram

void Door_L8::showHologram() {
    named("steklo").get<puzzles::ClockGlass>().lockOpened = false;
    for (const Object& shown : {HoloNums, codeLeftDoor, codeRightDoor}) shown->setActive(true);
    engine::playSound(object());
    // Must precede HintControl, which chooses the hologram's hint by this flag.
    HoloCodeEnabled = true;
    HintControl();
    for (const Object& button : HoloButs) button->setActive(true);
    for (const Object& button : Buts) EnableBoxCollider(*button);
}

void Door_L8::HoloCode(engine::SceneObject& but) {
    // Turns are refused while the hologram eases back, as they would work against that motion and
    // add digits to the next entry.
    if (restoreRotation) return;
    const bool left = but.name() == "b_left";
    if (left || but.name() == "b_right") {
        tween(*HoloNums).rotateBy({.z = left ? -0.1f : 0.1f}).time(0.1f).ease("linear");
        code += left ? '0' : '1';
        acknowledge(left ? Left : Right);
    }
    // Three presses right and four left give "1110000" and bring up the second pair of pictures.
    // The digits are kept, so rightCode is compared with the whole run, these seven included. One
    // wrong press spoils the run until HoloCheck clears it.
    if (code == kFirstCodePart) {
        log("Second Code Part Activated");
        showCodePart(1);
    }
}

void Door_L8::HoloCheck() {
    if (code == rightCode) {
        log("RightCode!");
        openGlobe();
    } else {
        code.clear();
        showCodePart(0);
    }
    if (!restoreRotation) {
        restoreRotation = true;
        // Ends the easing after half a second even if the pose has not quite been reached;
        // easeHologramBack may end it sooner.
        callAfter(0.5f, &Door_L8::rest);
    }
    acknowledge(Confirm);
}

void Door_L8::showCodePart(int part) {
    // Pictures lie in pairs: part 0 uses entries 0 and 1, part 1 uses 2 and 3. With fewer than
    // four entries, `at` throws.
    codeLeftDoor->get<Sprite>().picture = codeNums.at(2 * part);
    codeRightDoor->get<Sprite>().picture = codeNums.at(2 * part + 1);
}

void Door_L8::acknowledge(HoloButton button) {
    const bool shown = HoloNums->isActive();
    // Only the confirm button waits for the hologram before it lights.
    if (shown || button != Confirm) HoloButs.at(button)->get<Sprite>().color = engine::kGreen;
    if (shown) engine::playSound(*ConfirmButton);
}

void Door_L8::RestoreButtonColor() {
    for (const Object& button : HoloButs) button->get<Sprite>().color = engine::kWhite;
}

void Door_L8::easeHologramBack() {
    // Each frame covers a share of the remaining turn: at 0.02 seconds a frame, 0.02 * 10 = 0.2 of
    // it. The motion thus slows towards the end.
    HoloNums->setRotation(engine::lerp(HoloNums->rotation(), originalRotation, frameTime() * 10));
    if (engine::samePose(HoloNums->rotation(), originalRotation)) rest();
}

void Door_L8::openGlobe() {
    // A correct code is not cleared, so confirming again leads back here; the guard keeps the
    // globe from being opened twice.
    if (globeCodeEntered) return;
    tween(*SemiSphere).rotateTo({.z = -40}).local().time(1).ease("linear");
    engine::playSound(*SemiSphere);
    EnableBoxCollider(*FigureItem);
    // Only the mesh is switched off. The object stays active, so acknowledge still lights the
    // confirm button and plays its sound.
    HoloNums->get<engine::Mesh>().setEnabled(false);
    for (const Object& panel : {codeLeftDoor, codeRightDoor}) panel->setActive(false);
    for (const Object& panel : {hintLeftDoor, hintRightDoor}) panel->setActive(true);
    globeCodeEntered = true;
    HintControl();
}

// The secret room

void Door_L8::checkBookCode(int sensorIndx, bool enter) {
    // Stored as 1 or 0. The whole pattern must match, so with {1, 0, 1} wanted, a book touching
    // the middle sensor keeps the shelf shut. An index outside the pattern throws.
    book_code.at(sensorIndx) = enter;
    if (book_code != book_right_code || shkafAlreadyOpened) return;
    // Cleared before unFocus, which goes back one level, so that no earlier spot is left to return
    // to.
    camera::orbitCamera(world()).PrevFocus.clear();
    unFocus();
    shkafAlreadyOpened = true;
    HintControl();
    // The shelf waits two seconds and then slides for two.
    slideShelf(kShelfOpen, 2);
}

void Door_L8::RestoreShkafPos() {
    // shkafAlreadyOpened stays true, so the books cannot open the shelf again.
    unFocus();
    slideShelf(kShelfShut, 0.25f);
}

void Door_L8::slideShelf(float z, float delay) {
    tween(*BookShelf).moveTo({.z = z}).local().time(2).delay(delay).ease("linear");
    callAfter(delay, [this] { engine::playSound(*BookShelf); });
}

void Door_L8::SwitchLight() {
    shadowLightOn = !shadowLightOn;
    // The two turns are equal and opposite, so the switch returns to its place after every second
    // press.
    tween(*Tumbler).rotateBy({.y = shadowLightOn ? 0.25f : -0.25f}).time(0.1f).ease("linear");
    ShadowLight->child(0).setActive(shadowLightOn);
    ShadowLight->get<engine::Light>().setEnabled(shadowLightOn);
    engine::playSound(*Tumbler);
}

// The double door

void Door_L8::DoorsPreOpen() {
    // A second call would turn both leaves further and start the opening again.
    if (doorsAjar_) return;
    doorsAjar_ = true;
    // Only the left leaf carries the next step, so DoorsOpen is started once for the pair.
    setAjar(*DoorLeft, Hinge::Z, &Door_L8::DoorsOpen);
    tween(*DoorRight).rotateBy(about(Hinge::Z, -0.025f)).time(0.3f).ease("linear");
    engine::playSound(*DoorLeft);
}

void Door_L8::DoorsOpen() {
    unFocus();
    swingOpen(*DoorLeft, Hinge::Z);
    swingOpen(*DoorRight, Hinge::Z);
    callAfter(2.5f, [this] { engine::playSound(*DoorRight); });
    // Completion is reported once for both leaves, without waiting for the right one's sound.
    reportComplete();
}

}  // namespace rooms
