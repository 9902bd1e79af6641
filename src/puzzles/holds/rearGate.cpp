/*
 * Turns finger drags into sideways movement of two wings, and tells the base class at the end of
 * each update whether both are fully apart while the disc is active. The timer, the selection
 * flags and the limits at the inner ends come from the base class. The disc and its light show the
 * progress, and completion opens the chest's doors.
 */
#include "puzzles/holds/rearGate.h"

#include "boxlevels/Level_eb2.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Mesh.h"

namespace puzzles {
namespace {

constexpr float kSpread = 0.5f;
// A little under kSpread, so that a wing clamped at 0.5 passes the strict comparison in update()
// without having to equal the limit.
constexpr float kSpreadEnough = 0.49f;

// Moves the wing along its own right axis, against the sign of the drag: 20 pixels give -1 *
// kStepSeconds * 2. Only x is clamped afterwards.
void slideWing(engine::SceneObject& wing, float pixels, float lowest, float highest) {
    engine::Vec3 position = wing.position() + wing.right() * (pixels / -20 * engine::kStepSeconds * 2);
    position.x = engine::clamp(position.x, lowest, highest);
    wing.setPosition(position);
}

}  // namespace

const engine::Registration<rearGate> kRearGate("rearGate");

void rearGate::describe(engine::Schema<rearGate>& schema) {
    using S = rearGate;
    describePull(schema);
    schema.required("box", &S::box).required("WingLeft", &S::WingLeft).required("WingRight", &S::WingRight);
    schema.required("RA", &S::RA).required("RaLight", &S::RaLight);
    schema.required("startRAcolor", &S::startRAcolor).required("endRAcolor", &S::endRAcolor);
}

void rearGate::update() {
    showProgress();
    followFingers();
    springBack();
    count(RA->isActive() && WingRight->position().x > kSpreadEnough &&
          WingLeft->position().x < -kSpreadEnough);
}

void rearGate::showProgress() {
    // Full once done, pulsing while the timer runs, otherwise dark. The pulse swings between 0 and
    // 0.5, so it gets at most halfway to endRAcolor and the full glow is kept for completion.
    const float glow = actionDone ? 1 : timer.timerOn ? engine::pingPong(world().time(), 0.5f) : 0;
    RA->get<engine::Mesh>().part(2).ownMaterial().color = engine::lerp(startRAcolor, endRAcolor, glow);
    RaLight->intensity = glow;
}

void rearGate::followFingers() {
    for (const engine::Touch& touch : input().touches()) {
        const auto hit = world().physics().cast(world().mainCamera().rayThrough(touch.position), 100);
        const std::string_view name = hit ? std::string_view(hit->object->name()) : "";
        if (name == "Wing_left") {
            lbsel = true;
            log(name);
            slideWing(*WingLeft, touch.movement.x, -kSpread, stposLB.x);
        } else if (name == "Wing_right") {
            rbsel = true;
            log(name);
            slideWing(*WingRight, touch.movement.x, stposRB.x, kSpread);
        }
        // The end of any touch drops both selections. A finger still on a wing sets its own flag
        // again when its touch is next read.
        if (touch.phase == engine::TouchPhase::Ended) lbsel = rbsel = false;
    }
}

void rearGate::onComplete() {
    engine::playSound(*RA);
    box->get<boxlevels::Level_eb2>().DoorsOpen(1);
    log("complete");
}

}  // namespace puzzles
