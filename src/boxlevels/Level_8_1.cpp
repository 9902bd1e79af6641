/*
 * Runs a pyramid whose top needs a stone before it can turn a quarter at a time past air, ground,
 * fire and water. Dropped items reach CheckItemAndSlot, which starts that element's task;
 * finishTask closes the ground, fire and water tasks and leads to checkLightPortal.
 * PyramideRotation says which side is faced, the opened flags which tasks accept their item, and
 * canBeFlipped holds the top still while a task plays out. With all four complete flags set, the
 * portal lights, the screen goes white and the level is reported complete.
 */
#include "boxlevels/Level_8_1.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Animation.h"
#include "engine/visual/Particles.h"
#include "puzzles/grids/PuzzleCross.h"
#include "puzzles/props/Bottle.h"
#include "shell/Curtain.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/Loading.h"

namespace boxlevels {
namespace {

using engine::Animation;
using engine::Particles;
using S = Level_8_1;

constexpr FocusRow kSpots[] = {
    {"focus_top", {.zoom = 1.5f, .yaw = 90, .pitch = 45}},
    {"focus_air", {.zoom = 1.5f, .yaw = 270, .pitch = 20}},
    {"focus_water", {.zoom = 1.5f, .yaw = 33, .pitch = 35}},
    {"focus_earth", {.zoom = 1.5f, .yaw = 172, .pitch = 35}},
    {"focus_fire", {.zoom = 1.5f, .yaw = 85, .pitch = 25}},
    {"focus_arrow_cut", {.zoom = 3, .yaw = 270, .pitch = 25}, CutScene{2.5f}},
    {"focus_top_cut", {.zoom = 3, .yaw = 78, .pitch = 5}, CutScene{15}},
    {"focus_sand", {.zoom = 1.5f, .yaw = 33, .pitch = 60}},
};

}  // namespace

const engine::Registration<Level_8_1> kLevel_8_1("Level_8_1");

// The values follow the order of Element: door, closing clip, opened flag, complete flag. Both
// flags are pointers to bool members, so a swapped pair would still compile, and setDoor would
// then refuse to shut an open door.
const S::Element S::kGround{&S::GroundDoor, "ground_reverse", &S::GroundDoorOpened, &S::GroundComplete};
const S::Element S::kFire{&S::FireDoor, "f_door_reverse", &S::FireDoorOpened, &S::FireComplete};
const S::Element S::kWater{&S::WaterDoor, "water_reverse", &S::WaterDoorOpened, &S::WaterComplete};

void Level_8_1::describe(engine::Schema<Level_8_1>& schema) {
    describeBox(schema);
    schema.required("TopPyramide", &S::TopPyramide).required("Pointer", &S::Pointer);
    schema.required("WhiteStone", &S::WhiteStone).required("LightPortal", &S::LightPortal);
    schema.required("AirDoor", &S::AirDoor).required("GroundDoor", &S::GroundDoor);
    schema.required("FireDoor", &S::FireDoor).required("WaterDoor", &S::WaterDoor);
    schema.required("SandPS", &S::SandPS).required("Spichka", &S::Spichka);
    schema.required("Fire", &S::Fire).required("Bottle", &S::Bottle);
    schema.required("groundSymb", &S::groundSymb).required("groundOn", &S::groundOn);
    schema.required("fireSymb", &S::fireSymb).required("fireOn", &S::fireOn);
    schema.required("FocusTop", &S::FocusTop).required("FocusAir", &S::FocusAir);
    schema.required("FocusEarth", &S::FocusEarth).required("FocusWater", &S::FocusWater);
    schema.required("FocusFire", &S::FocusFire).required("FocusSand", &S::FocusSand);
    schema.required("FocusMid", &S::FocusMid).required("FocusTopCut", &S::FocusTopCut);
    schema.required("Box3", &S::Box3).required("swBut", &S::swBut).required("tab", &S::tab);
    schema.watch("PyramideRotation", &S::PyramideRotation).watch("canBeFlipped", &S::canBeFlipped);
    schema.watch("AirComplete", &S::AirComplete).watch("GroundComplete", &S::GroundComplete);
    schema.watch("FireComplete", &S::FireComplete).watch("WaterComplete", &S::WaterComplete);
    schema.watch("lockOpened", &S::lockOpened).method("LockOpened", &S::LockOpened);
    schema.method("CallFlipTop", &S::CallFlipTop).method("PressOnBut", &S::PressOnBut);
    schema.method("BoxPreOpen", &S::BoxPreOpen).method("BoxOpen", &S::BoxOpen).ignores({"Focus"});
}

void Level_8_1::update() {
    copyFocus();
    castDropRay();
    // At a tenth a second, t reaches 1 after ten seconds and this branch stops running. Each blend
    // starts from the colour the last frame left, not from the first one, so the pointer whitens
    // sooner than t alone suggests; at t = 1 it is exactly white.
    if (StonePlaced && t < 1) {
        t = std::min(t + frameTime() * 0.1f, 1.f);
        engine::Color& color = Pointer->get<engine::Sprite>().color;
        color = engine::lerp(color, engine::kWhite, t);
    }
    if (inOverview()) offer({FocusTop, FocusAir, FocusEarth, FocusWater, FocusFire, FocusSand});
}

void Level_8_1::FocusOnElement(engine::SceneObject& Focus) { focusByTable(Focus, kSpots); }

void Level_8_1::CheckItemAndSlot(const std::string& Item) {
    // The item leaves the inventory only when item, slot and readiness all agree. Matches dropped
    // on the oil while the fire door is shut are therefore not used up.
    const auto use = [&](std::string_view item, std::string_view slot, bool ready) {
        if (Item != item || !droppedOn(slot) || !ready) return false;
        // Unlike the other levels, this one keeps no note of the item that it took.
        Inventory->get<shell::InventoryScript>().UseItemFromInventory(Item);
        return true;
    };
    if (use("Stone_Item", "Stone_Slot", true)) placeStone();
    if (use("Matches_Item", "Oil", FireDoorOpened)) strikeMatch();
    if (use("Bottle_Item", "WaterDoor", WaterDoorOpened)) pourWater();
    if (use("Sand_Item", "GroundDoor", GroundDoorOpened)) pourSand();
}

// The top is not free at once: callFocusMid comes after two seconds and callStonePlaced two
// seconds later, so CallFlipTop does nothing for the first four.
void Level_8_1::placeStone() {
    WhiteStone->setActive(true);
    WhiteStone->get<Animation>().play();
    run(PlaySFX(1, "InsertAudio"));
    callAfter(2, &S::callFocusMid);
    setHint(101_label);
}

void Level_8_1::callFocusMid() {
    FocusOnElement(*FocusMid);
    callAfter(2, &S::callStonePlaced);
}

// PyramideRotation starts at 0, the air side, and no turn has led there, so the air puzzle is
// switched on here instead of in PyramideRot.
void Level_8_1::callStonePlaced() {
    StonePlaced = canBeFlipped = true;
    setAirActive(true);
}

void Level_8_1::CallFlipTop() {
    if (!StonePlaced || !canBeFlipped) return;
    tween(*TopPyramide).rotateBy({.z = 0.25f}).time(1).ease("easeInSine").then(&S::PyramideRot);
    run(PlaySFX(0, "StoneAudio"));
}

void Level_8_1::PyramideRot() {
    // The air side has no door.
    constexpr const Element* kFacing[] = {nullptr, &kGround, &kFire, &kWater};
    const Element* left = kFacing[PyramideRotation];
    // From 3, 4 % 4 gives 0: the water door shuts, `reached` is null and the air puzzle comes on.
    // From 0 to 1 there is no door to shut; the ground door opens and air goes off.
    PyramideRotation = (PyramideRotation + 1) % 4;
    const Element* reached = kFacing[PyramideRotation];

    setAirActive(!reached);
    if (reached) setDoor(*reached, true);
    if (left) setDoor(*left, false);
}

void Level_8_1::setDoor(const Element& element, bool open) {
    // finishTask has already shut a finished element's door; without this return the door would
    // open again on the next round.
    if (this->*element.complete) return;
    Animation& door = (this->*element.door)->get<Animation>();
    open ? door.play() : door.play(element.closingClip);
    this->*element.opened = open;
}

void Level_8_1::setAirActive(bool active) { AirDoor->get<puzzles::PuzzleCross>().airActive = active; }

void Level_8_1::strikeMatch() {
    Spichka->setActive(true);
    Spichka->get<Animation>().play();
    run(PlaySFX(0, "MatchAudio"));
    canBeFlipped = false;
    callAfter(1.5f, &S::burnOil);
}

void Level_8_1::burnOil() {
    Fire->get<Particles>().play();
    callAfter(2, &S::completeFire);
}

void Level_8_1::completeFire() {
    Spichka->setActive(false);
    fireSymb->picture = fireOn;
    finishTask(kFire);
}

// Unlike fire and sand, this sets no timer for the end of the task: the top stays locked until
// completeWater is called.
void Level_8_1::pourWater() {
    Bottle->setActive(true);
    Bottle->get<puzzles::Bottle>().callBottle();
    canBeFlipped = false;
    run(PlaySFX(1, "WaterAudio"));
}

void Level_8_1::completeWater() { finishTask(kWater); }

void Level_8_1::pourSand() {
    SandPS->setActive(true);
    run(PlaySFX(0, "SandAudio"));
    SandPS->get<Particles>().play();
    canBeFlipped = false;
    callAfter(2, &S::completeSand);
}

void Level_8_1::completeSand() {
    groundSymb->picture = groundOn;
    SandPS->setActive(false);
    finishTask(kGround);
}

void Level_8_1::finishTask(const Element& element) {
    this->*element.complete = true;
    (this->*element.door)->get<Animation>().play(element.closingClip);
    engine::playSound(object());
    canBeFlipped = true;
    callAfter(1, &S::checkLightPortal);
}

// Does nothing while a flag is missing, so it must be called again once the last one is set.
// finishTask does so for its three elements; when air comes last, setting AirComplete is not
// enough without a call here.
void Level_8_1::checkLightPortal() {
    if (portalLit_ || !(WaterComplete && GroundComplete && FireComplete && AirComplete)) return;
    portalLit_ = true;
    LightPortal->setActive(true);
    LightPortal->get<Particles>().play();
    LightPortal->get<Animation>().play();
    FocusOnElement(*FocusTopCut);
    canBeFlipped = false;
    callAfter(4.5f, &S::callWhite);
}

void Level_8_1::callWhite() {
    if (shell::Loading* loader = shell::findLoader(world())) loader->music().MusicFadeControl(true);
    run(FadeWhite());
}

engine::Routine Level_8_1::FadeWhite() {
    shell::curtain(world()).setEnabled(true);
    shell::curtain(world()).sprite = nullptr;
    // One step a frame for two seconds, and only then is the level reported complete, about 6.5
    // seconds after the portal lit. Without the wait inside, the loop would not let a frame be
    // drawn between steps.
    for (float elapsed = 0; elapsed <= 2; elapsed += frameTime()) {
        shell::tint(world(), "Loading", engine::kWhite, elapsed);
        co_await engine::nextFrame;
    }
    shell::gui(world()).CallLevelComplete();
    LightPortal->setActive(false);
}

// `sound` is taken by value because the routine outlives the call that starts it: a reference to
// the caller's temporary string would dangle after the wait. A source that is already playing is
// left to finish.
engine::Routine Level_8_1::PlaySFX(float time, std::string sound) {
    co_await engine::seconds(time);
    auto& source = named(sound).get<engine::AudioSource>();
    if (!source.isPlaying()) source.play();
}

void Level_8_1::PressOnBut() {
    if (butPressed || boxPreOpened) return;
    tween(*swBut).moveTo({.z = -1.4761f}).time(0.2f).ease("linear").then(&S::ReleaseButton);
    turn(*tab, {.z = 1 / 3.f}, 0.2f);
    engine::playSound(*swBut);
    butPressed = true;
}

void Level_8_1::ReleaseButton() { tween(*swBut).moveTo({.z = -1.480407f}).time(0.2f).ease("linear"); }

void Level_8_1::BoxOpen() {
    boxOpened = true;
    EnableBoxCollider(*Box3);
}

}  // namespace boxlevels
