/*
 * Takes the pin through two stages: a sideways drag turns it while it stands at its outer stop,
 * and once it is turned far enough a downward drag pushes it in. update reads the pose back from
 * the object, and followPointer derives canRot and canMoveDown from it, which settle whether the
 * pin may turn or be pushed. Pushed home, it opens once: it plays its animation, fades out and
 * informs the box's level.
 */
#include "puzzles/dials/Sphpin.h"

#include <algorithm>
#include <utility>

#include "boxlevels/Level_1.h"
#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/time/Animation.h"
#include "engine/visual/Mesh.h"

namespace puzzles {
namespace {

constexpr float kDegreesPerPixel = 0.1f;
constexpr float kFullyTurned = 81;
constexpr Travel kPush{0.04163305f, 0.05631202f};
// Just under kPush.max, so that a pin resting against the inner stop passes the strict comparison
// in update.
constexpr float kHomeBeyond = 0.05631f;

/// An angle above 180 counts as one below 0.
float ClampAngle(float angle, float from, float to) {
    // With bounds of 0 and 81, an angle of -5 becomes 355 and is raised to 360, which is upright
    // again, while 95 is cut to 81.
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

}  // namespace

const engine::Registration<Sphpin> kSphpin("Sphpin");

void Sphpin::describe(engine::Schema<Sphpin>& schema) {
    schema.required("box", &Sphpin::box).required("trMap", &Sphpin::trMap);
    schema.field("dragSpeed", &PointerDeltaDrag::dragSpeed);
    schema.watch("RotZ", &Sphpin::RotZ).watch("PosX", &Sphpin::PosX);
    schema.watch("canMoveDown", &Sphpin::canMoveDown).watch("opened", &Sphpin::opened);
}

void Sphpin::update() {
    PosX = valueOf(Coordinate::LocalZ);
    RotZ = object().euler().z;
    // A pin that may neither turn nor be pushed goes back to its outer stop. Both flags change
    // only while the pin is held, so one let go halfway down its slot stays there.
    if (!canRot && !canMoveDown) ResetPosX();
    if (!opened && PosX > kHomeBeyond) open();
    if (_isRotating) followPointer();
}

void Sphpin::followPointer() {
    const engine::Vec2 pointer = input().pointer();
    // exchange hands back the last pointer position while storing the new one, so this is the
    // movement since the previous call: 30 pixels make 3 degrees.
    float turn = (pointer - std::exchange(_mouseReference, pointer)).x * kDegreesPerPixel;

    // From either end it turns only away, and slowly.
    canMoveDown = RotZ > 79.99f && RotZ < 150;
    if (canMoveDown) turn = std::clamp(turn, -1.0f, 0.0f);
    if (RotZ < 1) turn = std::clamp(turn, 0.0f, 1.0f);
    // Pushed in by even a little, the pin no longer turns.
    canRot = PosX <= kPush.min;

    engine::Vec3 angles = object().euler();
    angles.z = ClampAngle(RotZ, 0, kFullyTurned) + (canRot ? turn : 0);
    object().setEuler(angles);
}

void Sphpin::ResetPosX() {
    if (PosX != kPush.min) setValue(object(), Coordinate::LocalZ, kPush.min);
}

void Sphpin::onPress() {
    _isRotating = true;
    _mouseReference = input().pointer();
    grab();
}

void Sphpin::onDrag() {
    // The sign is reversed so that a downward drag increases the depth.
    if (canMoveDown && !opened) shift(Coordinate::LocalZ, -takeMovement().y, kPush);
}

void Sphpin::open() {
    // Set first, since update calls open only while this is false.
    opened = true;
    object().get<engine::Animation>().play();
    // The new material has to be in place before the fade starts, as the fade works on the
    // material it finds on the mesh.
    object().get<engine::Mesh>().setMaterial(trMap);
    run(fadeInAndOut(object(), false, 1));
    auto& level = box->get<boxlevels::Level_1>();
    level.SendHint();
    level.boxPreOpened = true;
}

engine::Routine Sphpin::fadeInAndOut(engine::SceneObject& objectToFade, bool fadeIn, float duration) {
    engine::Material& material = objectToFade.get<engine::Mesh>().ownMaterial();
    material.makeFading();
    for (float counter = 0; counter < duration;) {
        counter += frameTime();
        // The cap makes the last step land exactly on the end: with a duration of 1 and frames of
        // 0.4 it runs 0.4, 0.8, 1. A duration of 0 skips the loop and leaves the opacity alone.
        const float done = std::min(counter / duration, 1.0f);
        material.opacity = fadeIn ? done : 1 - done;
        co_await engine::nextFrame;
    }
}

}  // namespace puzzles
