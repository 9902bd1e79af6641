/*
 * Runs the hidden box as a puzzle polled once a frame. Dragging moves the latch and the lever and
 * turns the switches, and letting go lets unfinished parts slide back. Two chains run side by
 * side: the right switch combination slides the drawer out, while power, a raised latch and a
 * thrown lever open the box. Power comes from outside, through the public `powered`.
 */
#include "prototype/HiboxL0.h"

#include <algorithm>

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/sound/AudioSource.h"
#include "prototype/Level0Controller.h"
#include "puzzles/mechanics/PickTappedObject.h"

namespace prototype {
namespace {

constexpr float kDrawerOut = -2.5f;
constexpr std::string_view kSwitches[] = {"switch1", "switch2", "switch3"};

void slideToX(engine::SceneObject& object, float x, float step) {
    const engine::Vec3 from = object.position();
    object.setPosition(engine::moveToward(from, {x, from.y, from.z}, step));
}

}  // namespace

const engine::Registration<HiboxL0> kHiboxL0("HiboxL0");

void HiboxL0::describe(engine::Schema<HiboxL0>& schema) {
    using S = HiboxL0;
    schema.required("Zapor", &S::Zapor).required("Richag", &S::Richag);
    schema.required("Gear", &S::Gear).required("hidBox2", &S::hidBox2);
    schema.field("endposZap", &S::endposZap).field("endposRich", &S::endposRich).field("swpos", &S::swpos);
    schema.watch("powered", &S::powered).watch("h1BoxOpened", &S::h1BoxOpened);
}

void HiboxL0::start() {
    // The start positions serve twice: as the lower limits of a drag in `follow` and as the places
    // `fallBack` returns to.
    stposZap = Zapor->position();
    stposRich = Richag->position();
}

void HiboxL0::update() {
    if (swQuestComplete) slideDrawer();
    if (!input().pointerHeld()) fallBack();
    if (powered && latchUp() && Richag->position().x == endposRich) open();
    if (!input().pointerHeld()) return;
    if (engine::SceneObject* held = puzzles::objectUnderPointer(world())) follow(*held);
}

void HiboxL0::slideDrawer() {
    // The exact comparison relies on `moveToward` ending on its target. It also means that the
    // camera is released once, in the frame in which the drawer arrives.
    if (hidBox2->position().x == kDrawerOut) return;
    slideToX(*hidBox2, kDrawerOut, frameTime());
    if (hidBox2->position().x == kDrawerOut) unFocus();
}

void HiboxL0::fallBack() {
    const float step = 2 * frameTime();
    // A latch left at its top stays there. The lever keeps its place only with power on and the
    // latch up, so losing either sends it back.
    if (!latchUp()) Zapor->setPosition(engine::moveToward(Zapor->position(), stposZap, step));
    if (!powered || !latchUp()) Richag->setPosition(engine::moveToward(Richag->position(), stposRich, step));
}

void HiboxL0::open() {
    // Both parts are frozen from here on, since `follow` skips used ones.
    usedRich = usedZapor = true;
    slideToX(object(), -0.3f, 0.5f * frameTime());
    named("Box").get<Level0Controller>().questInactive[1] = true;
    // `open` can run on many frames while the box slides, so `h1BoxOpened` keeps the gear to one
    // start.
    if (!h1BoxOpened) AnimGear(*Gear);
}

void HiboxL0::follow(engine::SceneObject& held) {
    const auto push = [&](const char* axis, int coordinate, float low, float high) {
        engine::Vec3 position = held.position() + held.up() * (input().axis(axis) * frameTime() * 20);
        // Only the named coordinate is clamped. At the end of its travel the part gets the bound
        // itself, which is why `latchUp` and `update` can compare floats exactly.
        position[coordinate] = engine::clamp(position[coordinate], low, high);
        held.setPosition(position);
    };
    if (held.name() == "Zapor" && !usedZapor) push("Mouse Y", 1, stposZap.y, 1.66f);
    if (held.name() == "Richag" && !usedRich) push("Mouse X", 0, stposRich.x, endposRich);
    if (held.name().find("switch") != std::string::npos && !swQuestComplete) RotateSwitch(held);
}

void HiboxL0::RotateSwitch(engine::SceneObject& knob) {
    // A tween like one that still runs is dropped, so a held switch goes on step by step.
    tween(knob)
        .rotateBy({.y = 0.2f})
        .time(0.3f)
        .ease("easeInOutQuad")
        .then(&HiboxL0::checkSwComb, knob.name());
    engine::playSound(object());
}

void HiboxL0::checkSwComb(const std::string& knob) {
    // Another switch counts no step, but the combination is tested all the same.
    if (const auto* found = std::ranges::find(kSwitches, knob); found != std::end(kSwitches)) {
        int& position = swpos[found - std::begin(kSwitches)];
        // Positions run from 1 to 5 and wrap: 4 becomes 5, and 5 becomes 1. From 1, 1, 1 the
        // combination 4, 1, 5 takes three turns of the first switch, none of the second and four
        // of the third.
        position = position > 4 ? 1 : position + 1;
    }
    swQuestComplete = swpos == comb1;
    if (swQuestComplete) engine::playSound(*hidBox2);
}

void HiboxL0::AnimGear(engine::SceneObject& gear) {
    // An inactive gear gets no tween, so the camera is not released from here, yet the box still
    // counts as opened.
    if (gear.isActive())
        tween(gear).rotateBy({.z = -1}).time(2).ease("easeInOutQuad").then(&HiboxL0::unFocus);
    h1BoxOpened = true;
    engine::playSound(gear);
}

void HiboxL0::unFocus() { camera::orbitCamera(world()).unFocusCamera(); }

}  // namespace prototype
