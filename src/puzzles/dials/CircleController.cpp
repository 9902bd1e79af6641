/*
 * Turns a ring with the pointer and tells the room on each update whether it stands upright, until
 * the room's main puzzle is complete. update copies that completion into mainPuzzleComplete, which
 * then stops onDrag from turning the ring.
 */
#include "puzzles/dials/CircleController.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/Notch.h"
#include "rooms/Door_L1.h"

namespace puzzles {
namespace {

constexpr std::string_view kRings[] = {"C1", "C2", "C3"};

}  // namespace

const engine::Registration<CircleController> kCircleController("CircleController");

void CircleController::describe(engine::Schema<CircleController>& schema) {
    schema.watch("Angle", &CircleController::Angle);
}

void CircleController::update() {
    auto& room = named("L2").get<rooms::Door_L1>();
    mainPuzzleComplete = room.MainPuzzleComplete;
    // A locked ring stands at exactly 0, so a touch would have it report the puzzle unsolved.
    if (mainPuzzleComplete) return;
    // The object's name picks the slot: "C2" writes puzzle[1]. A ring with another name reports
    // nothing.
    for (std::size_t slot = 0; slot < std::size(kRings); ++slot) {
        if (object().name() == kRings[slot]) room.puzzle[slot] = isUpright(Angle);
    }
}

void CircleController::onDrag() {
    Angle = object().localEuler().z;
    if (mainPuzzleComplete) return;
    ScreenAngleDrag::turn(object(), drag_.angle(object()));
    // Angle still holds the heading from before this turn, so the two values span exactly one
    // step.
    if (crossesNotch(Angle, object().localEuler().z, 15)) engine::playSound(object());
}

}  // namespace puzzles
