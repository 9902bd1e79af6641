/*
 * Lets a figure be turned and moved until its pose matches one of its targets, which `update`
 * tests in every frame. The first match sets `IsCorrect`, and this latch ends the tests and
 * refuses further turns and moves. `place` then tells the room, swaps the hints for the hands and
 * starts the glide onto the target.
 */
#include "puzzles/arrangements/Piece.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Mesh.h"
#include "rooms/Door_L8.h"

namespace puzzles {

const engine::Registration<Piece> kPiece("Piece");

void Piece::describe(engine::Schema<Piece>& schema) {
    schema.required("targetPieces", &Piece::targetPieces)
        .field("DEGREES_INCREMENT", &Piece::DEGREES_INCREMENT);
    schema.field("canRotateHorizontally", &Piece::canRotateHorizontally);
    schema.field("canRotateVertically", &Piece::canRotateVertically).field("canMove", &Piece::canMove);
    schema.field("hints", &Piece::hints).field("hands", &Piece::hands);
    schema.required("Level", &Piece::Level).required("FocusSecretRoom", &Piece::FocusSecretRoom);
    schema.watch("IsCorrect", &Piece::IsCorrect).ignores({"meshRenderer", "Select"});
    schema.method("Unselect", &Piece::Unselect).method("ShowSelf", &Piece::ShowSelf);
    schema.method("HideSelf", &Piece::HideSelf).method("ShowTarget", &Piece::ShowTarget);
    schema.method("HideTarget", &Piece::HideTarget);
}

void Piece::awake() {
    // The mesh is optional here and in `Unselect`, so a figure without one on its own object still
    // works.
    if (const auto* mesh = object().tryGet<engine::Mesh>()) originalMaterial = mesh->sharedMaterial();
}

void Piece::Unselect() {
    if (auto* mesh = object().tryGet<engine::Mesh>()) mesh->setMaterial(originalMaterial);
}

void Piece::update() {
    if (!IsCorrect) CheckIsCorrect();
}

void Piece::RotateHorizontally(float degrees) {
    if (canRotateHorizontally) turn(engine::kUp, degrees);
}

void Piece::RotateVertically(float degrees) {
    if (canRotateVertically) turn(engine::kRight, degrees);
}

void Piece::Move(float x, float y, float z) {
    if (canMove && !IsCorrect) object().setPosition(object().position() + engine::Vec3(x, y, z));
}

void Piece::turn(engine::Vec3 axis, float degrees) {
    if (IsCorrect) return;
    // The new turn is multiplied on the left, so it goes about the world's axis however the figure
    // already stands. Normalising keeps rounding errors from building up over many small turns.
    object().setRotation(engine::normalised(engine::rotationAbout(axis, degrees) * object().rotation()));
}

void Piece::CheckIsCorrect() {
    for (const auto& target : targetPieces) {
        // Targets are tried in list order, and the first that accepts the pose wins, even if a
        // later one is closer.
        if (target->CheckIsCorrect(object())) return place(target->object());
    }
}

void Piece::place(engine::SceneObject& target) {
    // Set before the glide starts, since a drag during it would otherwise still turn the figure,
    // and the next `update` would place it again.
    IsCorrect = true;
    engine::playSound(named("ShadowArea"));
    camera::orbitCamera(world()).PrevFocus.clear();
    auto& room = Level->get<rooms::Door_L8>();
    room.callAfter(2, &rooms::Door_L8::RestoreShkafPos);
    room.shadowCorrect = true;
    room.HintControl();
    FocusSecretRoom->setActive(false);
    for (const Object& hint : hints) hint->setActive(false);
    for (const Object& hand : hands) hand->setActive(true);
    run(LerpTowardTarget(target));
}

// The target is taken by value because the coroutine runs on after `place` has returned, and a
// reference parameter could dangle by then.
engine::Routine Piece::LerpTowardTarget(Object target) {
    const engine::Vec3 position = object().position();
    const engine::Quat rotation = object().rotation();
    // `t` counts seconds and is also the share of the way, so the glide takes about one second at
    // any frame rate. Each step is blended from the stored start pose; blending from the current
    // one would make the shares pile up.
    for (float t = 0; t < 1; t += frameTime()) {
        object().setPosition(engine::lerp(position, target->position(), t));
        object().setRotation(engine::slerp(rotation, target->rotation(), t));
        co_await engine::nextFrame;
    }
}

}  // namespace puzzles
