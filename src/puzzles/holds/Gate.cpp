/*
 * Slides two objects under the player's fingers and counts while both are near their outer ends.
 * Each update() applies the touches, then the spring, and only then measures the positions, so the
 * count sees where the sliders ended up. The base class runs the ticks and calls back to light
 * lamps and, at the end, to drop the shield.
 */
#include "puzzles/holds/Gate.h"

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Camera.h"
#include "puzzles/mechanics/IndicatorLamp.h"

namespace puzzles {
namespace {

constexpr std::string_view kLeft = "rearGateButL";
constexpr std::string_view kRight = "rearGateButR";
constexpr float kEnd = 2;
constexpr float kNearEnd = 1.9f;

// Moves along the slider's own forward axis but limits only z. The left slider ranges from -2 to
// its rest position, the right one from its rest position to 2.
void slide(engine::SceneObject& slider, float pixels, float lowest, float highest) {
    engine::Vec3 to = slider.position() + slider.forward() * (pixels * engine::kStepSeconds * 2);
    to.z = engine::clamp(to.z, lowest, highest);
    slider.setPosition(to);
}

}  // namespace

const engine::Registration<Gate> kGate("Gate");

void Gate::describe(engine::Schema<Gate>& schema) {
    describePull(schema);
    schema.required("lamps", &Gate::lamps).required("powerMats", &Gate::powerMats);
    schema.required("powerShield", &Gate::powerShield);
}

void Gate::start() { attach(named(kLeft), named(kRight)); }

void Gate::update() {
    followFingers();
    springBack();
    if (actionDone) return;
    const bool held = named(kRight).position().z > kNearEnd && named(kLeft).position().z < -kNearEnd;
    // Asked before count() passes the new state to the timer, so that `timerOn` still tells of the
    // hold that has just ended.
    if (!held && timer.timerOn) darkenLamps();
    count(held);
}

void Gate::followFingers() {
    for (const engine::Touch& touch : input().touches()) {
        const auto hit = world().physics().cast(world().mainCamera().rayThrough(touch.position), 100);
        if (!hit) continue;
        if (hit->object->name() == kLeft) slide(*hit->object, touch.movement.x, -kEnd, stposLB.z);
        if (hit->object->name() == kRight) slide(*hit->object, touch.movement.x, stposRB.z, kEnd);
    }
}

void Gate::onTick() {
    // `timerA` is raised after this call, so the first tick lights lamp 0. With three lamps, the
    // fourth tick has `timerA` at 3 and lights nothing.
    if (timerA < std::ssize(lamps)) IndicatorLamp{.material = powerMats.at(1)}.showOn(*lamps[timerA]);
}

void Gate::onComplete() {
    fadeShield();
    darkenLamps();
}

void Gate::darkenLamps() { IndicatorLamp{.material = powerMats.at(0)}.showOn(lamps); }

void Gate::fadeShield() {
    named("key").get<engine::BoxCollider>().setEnabled(true);
    powerShield->setActive(false);
    named("enShieldAudio").get<engine::AudioSource>().stop();
}

}  // namespace puzzles
